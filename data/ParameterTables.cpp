/*
 * Holds the constant tables that describe the measured parameters: names, field formats per unit
 * system and accepted entry ranges. One parameter number indexes all three tables, so their rows
 * must stay in the same order; moving a row in one alone would pair a name with another
 * parameter's format or range. The two lookups turn a number beyond their table into null instead
 * of reading past its end, so callers must test the result.
 */
#include "data/ParameterTables.h"

// The position is the parameter number, from WBC at 0 to RES4 at 32. With a name too few, the last
// slot would silently hold null.
const char* const ParameterNameTable[PARAM_SLOT_COUNT] = {
    "WBC", "RBC", "HGB",  "HCT",  "PLT", "LYM", "MON", "GRA",  "LYM%", "MON%", "GRA%",
    "MCV", "MCH", "MCHC", "RDW",  "MPV", "PCT", "PDW", "EOS",  "BAS",  "EOS%", "BAS%",
    "ALY", "LIC", "ALYP", "LICP", "WDI", "RDI", "PDI", "RES1", "RES2", "RES3", "RES4"};

// Three decimals in five characters, as in 1.234.
const ParamFormat CoefficientFormat = {5, 3};

// Columns: STANDARD, S.I, MMOL, OTHERS.
const ParamFormat ParameterFormatTable[PARAM_SLOT_COUNT][UNIT_SYSTEM_COUNT] = {
    {{5, 1}, {5, 1}, {5, 1}, {5, 0}},  // WBC
    {{5, 2}, {5, 2}, {5, 2}, {5, 0}},  // RBC
    {{4, 1}, {3, 0}, {5, 2}, {4, 1}},  // HGB
    {{4, 1}, {5, 3}, {5, 3}, {4, 1}},  // HCT
    {{5, 0}, {5, 0}, {5, 0}, {5, 1}},  // PLT
    {{5, 1}, {5, 1}, {5, 1}, {5, 0}},  // LYM
    {{5, 1}, {5, 1}, {5, 1}, {5, 0}},  // MON
    {{5, 1}, {5, 1}, {5, 1}, {5, 0}},  // GRA
    {{4, 1}, {4, 1}, {4, 1}, {4, 1}},  // LYM%
    {{4, 1}, {4, 1}, {4, 1}, {4, 1}},  // MON%
    {{4, 1}, {4, 1}, {4, 1}, {4, 1}},  // GRA%
    {{5, 1}, {5, 1}, {5, 1}, {5, 1}},  // MCV
    {{5, 1}, {5, 1}, {5, 2}, {5, 1}},  // MCH
    {{5, 1}, {5, 0}, {5, 2}, {5, 1}},  // MCHC
    {{5, 1}, {5, 1}, {5, 1}, {5, 1}},  // RDW
    {{5, 1}, {5, 1}, {5, 1}, {5, 1}},  // MPV
    {{5, 3}, {5, 3}, {5, 3}, {5, 3}},  // PCT
    {{5, 1}, {5, 1}, {5, 1}, {5, 1}},  // PDW
    {{5, 1}, {5, 1}, {5, 1}, {5, 0}},  // EOS
    {{5, 1}, {5, 1}, {5, 1}, {5, 0}},  // BAS
    {{4, 1}, {4, 1}, {4, 1}, {4, 1}},  // EOS%
    {{4, 1}, {4, 1}, {4, 1}, {4, 1}},  // BAS%
    {{5, 1}, {5, 1}, {5, 1}, {5, 0}},  // ALY
    {{5, 1}, {5, 1}, {5, 1}, {5, 0}},  // LIC
    {{4, 1}, {4, 1}, {4, 1}, {4, 1}},  // ALYP
    {{4, 1}, {4, 1}, {4, 1}, {4, 1}},  // LICP
    {{5, 1}, {5, 1}, {5, 1}, {5, 1}},  // WDI
    {{5, 1}, {5, 1}, {5, 1}, {5, 1}},  // RDI
    {{5, 1}, {5, 1}, {5, 1}, {5, 1}},  // PDI
    {{5, 1}, {5, 1}, {5, 1}, {5, 1}},  // RES1
    {{5, 1}, {5, 1}, {5, 1}, {5, 1}},  // RES2
    {{5, 1}, {5, 1}, {5, 1}, {5, 1}},  // RES3
    {{5, 1}, {5, 1}, {5, 1}, {5, 1}},  // RES4
};

// Stops at BAS%, number 21, so ALY and the later parameters have no range. Pairs match by
// position: the seventeenth, 0 to 9.99, belongs to PCT.
const InputRange InputRangeTable[INPUT_RANGE_COUNT] = {
    {0, 500}, {0, 20}, {0, 30}, {0, 100}, {0, 9999}, {0, 500},   {0, 500}, {0, 500}, {0, 100}, {0, 100}, {0, 100},
    {0, 500}, {0, 50}, {0, 50}, {0, 100}, {0, 50},   {0, 9.99f}, {0, 100}, {0, 500}, {0, 500}, {0, 100}, {0, 100}};

const char* ParameterName(unsigned parameter) {
    return parameter < PARAM_SLOT_COUNT ? ParameterNameTable[parameter] : nullptr;
}

const InputRange* FindInputRange(unsigned parameter) {
    return parameter < INPUT_RANGE_COUNT ? &InputRangeTable[parameter] : nullptr;
}
