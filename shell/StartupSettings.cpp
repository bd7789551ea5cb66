/*
 * Ties setting names to numeric fields of SetupData, so that a script's text reaches a field only
 * after it has parsed as a whole decimal number within that field's range.
 */
#include "shell/StartupSettings.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "data/Globals.h"
#include "shell/ScriptSettings.h"

namespace {
// Leading blanks, a plus sign and trailing characters are refused, so "2x" and an empty text both
// fail; value is written on success only.
bool ParseNumber(std::string_view text, long low, long high, long& value) {
    long v = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size() || v < low || v > high) return false;
    value = v;
    return true;
}

template <typename Field>
void RegisterNumber(std::string_view name, Field& field, long low, long high) {
    // The handler keeps a reference, so the field must outlive the registration. The range has to
    // fit the field's type, as the cast would narrow silently.
    RegisterScriptSetting(name, [&field, low, high](std::string_view text) {
        long v = 0;
        if (!ParseNumber(text, low, high, v)) return false;
        field = static_cast<Field>(v);
        return true;
    });
}
}  // namespace

void RegisterStartupSettings() {
    RegisterNumber("LANGUAGE", SetupData.Ident.Language, 0, 255);
    RegisterNumber("PRINTER", SetupData.Printer.Printer, 0, 3);
    RegisterNumber("PAPER_SIZE", SetupData.Printer.PaperSize, 0, 3);
    RegisterNumber("UNITS", SetupData.Ident.Units, 0, 3);
    RegisterNumber("DATE_FORMAT", SetupData.Autom.DateFormat, 0, 3);
    RegisterNumber("AM_PM", SetupData.AmPmMode, 0, 1);
    RegisterNumber("REAGENT_CHECKING", SetupData.Autom.ReagentChecking, 0, 1);
    RegisterNumber("COM_MODE", SetupData.Connex.ComMode, 0, 3);
    RegisterNumber("REAL_TIME_SAVE", SetupData.RealTimeRunsSave, 0, 1);
    RegisterNumber("ABSOLUTE_LMG", SetupData.Ident.AbsoluteLmg, 0, 1);
    RegisterNumber("RUO", SetupData.Ident.Ruo, 0, 1);
}
