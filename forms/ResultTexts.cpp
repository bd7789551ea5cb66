/*
 * Turns the status and alarm bits of a result into what is displayed: a severity, one or two flag
 * letters, message texts and unit names. Texts are fetched by number through the text look-up. The
 * message functions append to the caller's string without clearing it, so the order of calls is
 * the order of the text. Severity and letters are both worked out from the same status word, where
 * a missing value outranks an over-range one and both outrank the remaining flags.
 */
#include "forms/ResultTexts.h"

#include <bit>

#include "data/Globals.h"
#include "data/ResultBits.h"
#include "forms/FieldCodes.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

bool BoldSwitch(unsigned which) { return SetupData.Ident.BoldDisplay[which] != 0; }

// A missing or empty text gives a blank, so a letter's place is always filled.
char16_t FirstCharacter(int16_t id) {
    const char16_t* text = TextById(id);
    return (text != nullptr && text[0] != 0) ? text[0] : u' ';
}

void AppendMessage(std::u16string& out, int16_t id, bool blank = true) {
    const char16_t* text = TextById(id);
    if (text != nullptr) out += text;
    // The blank is added even when the text is missing.
    if (blank) out.push_back(u' ');
}

// A row applies when the bits under mask equal equals. For a single bit the two are the same; for
// a grade field, equals selects one grade, and a grade without a row adds nothing.
struct BitMessage {
    uint16_t mask;
    uint16_t equals;
    int16_t message;
    bool blank;
};

void AppendLine(uint16_t bits, uint16_t noInterpretation, const BitMessage* table, std::size_t count,
                std::u16string& out) {
    // This bit displaces the whole table: message 423 stands alone, whatever else is set.
    if ((bits & noInterpretation) != 0) {
        AppendMessage(out, 423);
        return;
    }
    // Rows are independent, so several messages can follow each other, in table order.
    for (std::size_t i = 0; i < count; ++i)
        if ((bits & table[i].mask) == table[i].equals) AppendMessage(out, table[i].message, table[i].blank);
}

constexpr BitMessage WbcMessages[] = {
    {WBC_LEU_HIGH, WBC_LEU_HIGH, 424, true}, {WBC_LEU_LOW, WBC_LEU_LOW, 425, true},
    {WBC_LYM_HIGH, WBC_LYM_HIGH, 427, true}, {WBC_LYM_LOW, WBC_LYM_LOW, 428, true},
    {WBC_MON_HIGH, WBC_MON_HIGH, 434, true}, {WBC_GRA_HIGH, WBC_GRA_HIGH, 420, true},
    {WBC_GRA_LOW, WBC_GRA_LOW, 421, true},
};

// The single bits MICRO and MACRO name the cells and the grade fields name the conditions,
// matching the keywords the result records carry.
constexpr BitMessage RbcMessages[] = {
    {RBC_ANE, RBC_ANE, 410, true},
    {RBC_ERY_HIGH, RBC_ERY_HIGH, 419, true},
    {RBC_MICRO, RBC_MICRO, 432, true},
    {RBC_MACRO, RBC_MACRO, 430, true},
    {RBC_MICR_FIELD, RBC_MICR_GRADE1, 433, true},
    {RBC_MACR_FIELD, RBC_MACR_GRADE1, 431, true},
    {RBC_HYPOCR, RBC_HYPOCR, 422, true},
    {RBC_COLDAGG, RBC_COLDAGG, 416, true},
    {RBC_ANIS_FIELD, RBC_ANIS_GRADE1, 411, false},
};

constexpr BitMessage PltMessages[] = {
    {PLT_THR_LOW, PLT_THR_LOW, 439, true}, {PLT_THR_HIGH, PLT_THR_HIGH, 438, true}, {PLT_MACROP, PLT_MACROP, 429, true},
    {PLT_PLTAGGR, PLT_PLTAGGR, 436, true}, {PLT_MICROC, PLT_MICROC, 432, true},     {PLT_SCHIZ, PLT_SCHIZ, 437, true},
    {PLT_CELLD, PLT_CELLD, 415, false},
};

}  // namespace

uint16_t ResultSeverity(const ParamValue& value) {
    uint16_t status = value.Status;
    // A missing value is bold whatever the setup switches say.
    if ((status & PARAM_NO_VALUE) != 0) return SEVERITY_BOLD;
    // Over range ends the decision here: with its switch off the result is 0, even if other flags
    // are set.
    if ((status & PARAM_OVER_RANGE) != 0) return BoldSwitch(BOLD_OVER_RANGE) ? SEVERITY_BOLD : 0;
    uint16_t severity = 0;
    if ((status & PARAM_DOUBTFUL) != 0 && BoldSwitch(BOLD_REJECT)) severity |= SEVERITY_REJECTED | SEVERITY_BOLD;
    // Only the first letter that is set counts, in the order D, H, h, l, L: the order of their
    // bits, so the lowest bit set is the one, and it picks its switch by its place.
    static_assert(PARAM_FLAG_D == 0x02 && PARAM_PANIC_HIGH == 0x04 && PARAM_HIGH == 0x08 && PARAM_LOW == 0x10 &&
                  PARAM_PANIC_LOW == 0x20);
    // Indexed by bit position. Position 0 is outside the mask 0x3E below, so the first entry only
    // fills the place.
    static constexpr unsigned SwitchOfBit[] = {
        0, BOLD_DIL, BOLD_PANIC_HIGH, BOLD_LIMIT_HIGH, BOLD_LIMIT_LOW, BOLD_PANIC_LOW};
    const unsigned letters = status & 0x3Eu;
    // Status 0x0C has bits 2 and 3 set; the lowest is 2, so BOLD_PANIC_HIGH alone decides. The
    // test for zero must come first, as countr_zero of 0 is 32, far beyond the table.
    if (letters != 0 && BoldSwitch(SwitchOfBit[std::countr_zero(letters)])) severity |= SEVERITY_BOLD;
    return severity;
}

// Writes one or two characters without a terminator and returns their count, so out needs room for
// two.
std::size_t FlagLetters(const ParamValue& value, char16_t* out) {
    uint16_t status = value.Status;
    if ((status & PARAM_NO_VALUE) != 0) {
        out[0] = FirstCharacter(743);
        return 1;
    }
    if ((status & PARAM_OVER_RANGE) != 0) {
        out[0] = FirstCharacter(326);
        return 1;
    }
    // The first place belongs to the doubtful mark, or to text 743 when there is none, so a limit
    // letter always comes second.
    out[0] = (status & PARAM_DOUBTFUL) != 0 ? FirstCharacter(332) : FirstCharacter(743);
    struct {
        uint16_t bit;
        int16_t message;
    } static constexpr letters[] = {
        {PARAM_FLAG_D, 327}, {PARAM_PANIC_HIGH, 329}, {PARAM_HIGH, 328}, {PARAM_PANIC_LOW, 331}, {PARAM_LOW, 330},
    };
    // The first entry whose bit is set wins, so the order of the table is the precedence, with
    // panic low tried before low.
    for (const auto& letter : letters) {
        if ((status & letter.bit) != 0) {
            out[1] = FirstCharacter(letter.message);
            return 2;
        }
    }
    return 1;
}

std::u16string FlagLettersText(const ParamValue& value) {
    char16_t letters[2];
    return std::u16string(letters, FlagLetters(value, letters));
}

void AlarmFlagsText(uint32_t alarms, std::u16string& out) {
    const char16_t* head = TextByIdOrBase(TEXT_FLAGS_PREFIX);
    // The prefix is written even when no alarm bit is set.
    if (head != nullptr) out += head;
    struct Group {
        unsigned first;
        unsigned count;
        int16_t message;
        bool blank;
    };
    // Consecutive bits map to consecutive messages: bits 0 to 4 to 11 to 15, bits 5 and 6 to 21
    // and 22, bits 7 to 9 to 16 to 18. Bit 6, for example, is place 1 of the second group and
    // gives 21 + 1 = 22.
    const Group groups[] = {{0, 5, 11, true}, {5, 2, 21, true}, {7, 3, 16, false}};
    for (const Group& group : groups) {
        bool any = false;
        for (unsigned i = 0; i < group.count; ++i) {
            if ((alarms & (1u << (group.first + i))) != 0) {
                AppendMessage(out, static_cast<int16_t>(group.message + i), false);
                any = true;
            }
        }
        // Texts within a group are joined directly; a blank follows only a group that wrote
        // something, and never the last.
        if (any && group.blank) out.push_back(u' ');
    }
}

void StateMessagesText(uint32_t alarms, std::u16string& out) {
    // Not done outranks failed, so at most one of the two messages appears; the QC pair below
    // works the same way.
    if ((alarms & ALARM_STARTUP_NOT_DONE) != 0) AppendMessage(out, 26, false);
    else if ((alarms & ALARM_STARTUP_FAILED) != 0) AppendMessage(out, 27, false);
    if ((alarms & ALARM_QC_NOT_DONE) != 0) AppendMessage(out, 28, false);
    else if ((alarms & ALARM_QC_FAILED) != 0) AppendMessage(out, 30, false);
    struct {
        uint32_t bit;
        int16_t message;
    } const states[] = {
        {ALARM_INS_T, 19}, {ALARM_INS_P, 20}, {ALARM_W_CL, 24}, {ALARM_R_CL, 25}, {ALARM_INS_H, 23},
    };
    for (const auto& state : states)
        if ((alarms & state.bit) != 0) AppendMessage(out, state.message, false);
}

void WbcMessagesText(uint16_t bits, std::u16string& out) {
    AppendLine(bits, WBC_NO_INTERPRETATION, WbcMessages, std::size(WbcMessages), out);
}

void RbcMessagesText(uint16_t bits, std::u16string& out) {
    AppendLine(bits, RBC_NO_INTERPRETATION, RbcMessages, std::size(RbcMessages), out);
}

void PltMessagesText(uint16_t bits, std::u16string& out) {
    AppendLine(bits, PLT_NO_INTERPRETATION, PltMessages, std::size(PltMessages), out);
}

namespace {
// The column is the unit system; a number repeated in a row means that those systems share the
// unit name.
constexpr int16_t COUNT_UNITS[4] = {858, 859, 859, 860};
constexpr int16_t RBC_UNITS[4] = {861, 862, 862, 863};
constexpr int16_t HGB_UNITS[4] = {864, 865, 866, 864};
constexpr int16_t HCT_UNITS[4] = {867, 868, 868, 867};
constexpr int16_t PLT_UNITS[4] = {858, 859, 859, 863};
constexpr int16_t PERCENT_UNITS[4] = {867, 867, 867, 867};
constexpr int16_t VOLUME_UNITS[4] = {869, 870, 870, 870};
constexpr int16_t MCH_UNITS[4] = {871, 871, 872, 871};
constexpr int16_t PCT_UNITS[4] = {867, 873, 873, 867};
// Gives slots 18, 19 and 22 to 32 a valid text number, so a look-up there does not give NO_TEXT.
constexpr int16_t SPARE_UNITS[4] = {861, 861, 861, 861};
// An array cannot be initialised from another array, so the macro spells out the four elements.
#define UNITS_ROW(row) \
    { row[0], row[1], row[2], row[3] }
}  // namespace

// Rows are found by parameter number, so their order must follow it: parameter 2 in system 1 is
// HGB_UNITS[1], text 865.
const int16_t UnitNameTable[PARAM_SLOT_COUNT][UNIT_SYSTEM_COUNT] = {
    UNITS_ROW(COUNT_UNITS),   UNITS_ROW(RBC_UNITS),     UNITS_ROW(HGB_UNITS),     UNITS_ROW(HCT_UNITS),
    UNITS_ROW(PLT_UNITS),     UNITS_ROW(COUNT_UNITS),   UNITS_ROW(COUNT_UNITS),   UNITS_ROW(COUNT_UNITS),
    UNITS_ROW(PERCENT_UNITS), UNITS_ROW(PERCENT_UNITS), UNITS_ROW(PERCENT_UNITS), UNITS_ROW(VOLUME_UNITS),
    UNITS_ROW(MCH_UNITS),     UNITS_ROW(HGB_UNITS),     UNITS_ROW(PERCENT_UNITS), UNITS_ROW(VOLUME_UNITS),
    UNITS_ROW(PCT_UNITS),     UNITS_ROW(PERCENT_UNITS), UNITS_ROW(SPARE_UNITS),   UNITS_ROW(SPARE_UNITS),
    UNITS_ROW(PERCENT_UNITS), UNITS_ROW(PERCENT_UNITS), UNITS_ROW(SPARE_UNITS),   UNITS_ROW(SPARE_UNITS),
    UNITS_ROW(SPARE_UNITS),   UNITS_ROW(SPARE_UNITS),   UNITS_ROW(SPARE_UNITS),   UNITS_ROW(SPARE_UNITS),
    UNITS_ROW(SPARE_UNITS),   UNITS_ROW(SPARE_UNITS),   UNITS_ROW(SPARE_UNITS),   UNITS_ROW(SPARE_UNITS),
    UNITS_ROW(SPARE_UNITS),
};

int16_t UnitNameId(unsigned parameter, int unit) {
    // The table is read only after both indexes are checked; anything outside gives NO_TEXT.
    if (parameter >= PARAM_SLOT_COUNT || unit < 0 || unit >= static_cast<int>(UNIT_SYSTEM_COUNT)) return NO_TEXT;
    return UnitNameTable[parameter][unit];
}

int16_t CurrentUnitNameId(unsigned parameter) { return UnitNameId(parameter, SetupData.Ident.Units); }

// Gives 1 for a null text, a max of 0 or less, or nothing but spaces before the terminator or max.
// Only the space character counts as blank, so a tab gives 0.
int IsBlankText(const char16_t* text, int32_t max) {
    if (text == nullptr) return 1;
    for (int32_t i = 0; i < max; ++i) {
        if (text[i] == 0) return 1;
        if (text[i] != u' ') return 0;
    }
    return 1;
}
