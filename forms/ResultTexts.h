#pragma once
// The texts of results: severity, flag letters, the alarm and state lines, the interpretive
// message lines and the unit names. Every text is a message of the current language.

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/Counts.h"
#include "data/ParamValue.h"
#include "data/ParameterTables.h"
#include "forms/FieldCodes.h"

// Severity bits of a shown result. Bits combine with OR, so a rejected value is always bold.
inline constexpr uint16_t SEVERITY_REJECTED = 0x01;
inline constexpr uint16_t SEVERITY_BOLD = 0x02;

// The severity of a result under the seven bold-display switches of the setup.
uint16_t ResultSeverity(const ParamValue& value);

// The two flag letters of a result (one blank without value, "D" alone over range).
std::u16string FlagLettersText(const ParamValue& value);
// The same letters written to out (room for two); returns how many.
std::size_t FlagLetters(const ParamValue& value, char16_t* out);

// The message lines appended to out: the "FLAGS:" line and the instrument state line of the
// alarm word, and the interpretive lines of the WBC, RBC and PLT words.
void AlarmFlagsText(uint32_t alarms, std::u16string& out);
void StateMessagesText(uint32_t alarms, std::u16string& out);
void WbcMessagesText(uint16_t bits, std::u16string& out);
void RbcMessagesText(uint16_t bits, std::u16string& out);
void PltMessagesText(uint16_t bits, std::u16string& out);

// Message ids of the unit names: parameter x unit system (STANDARD, S.I, MMOL, OTHERS).
extern const int16_t UnitNameTable[PARAM_SLOT_COUNT][UNIT_SYSTEM_COUNT];

// The unit name message of a parameter in a unit system; NO_TEXT beyond the table.
int16_t UnitNameId(unsigned parameter, int unit);

// The unit name message of a parameter in the current UNITS setting.
int16_t CurrentUnitNameId(unsigned parameter);

// 1 when the text holds only U+0020 up to its terminator or up to max characters; an absent or
// empty text, or max 0, is blank.
int IsBlankText(const char16_t* text, int32_t max);
