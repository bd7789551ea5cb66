#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "data/ClockUtils.h"
#include "data/Globals.h"
#include "data/Units.h"
#include "forms/BoundValue.h"
#include "forms/EditField.h"
#include "forms/FieldTableCheck.h"

#include "forms/DrawableText.h"
#include "forms/ResultTexts.h"
#include "forms/WideFormat.h"
#include "texts/Languages.h"
#include "resources/FontTable.h"

namespace {

std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out.push_back(static_cast<char>(c < 0x80 ? c : '?'));
    return out;
}

// The variable through the row's format, with the typed value as the formatter's argument.
std::string Through(const std::string& format, const FormatArg& arg) {
    return Narrow(WideFormat(format.c_str(), {arg}));
}

// "%02d" of the value; the common two-digit values without going through the formatter.
std::string TwoDigits(int value) {
    if (value >= 0 && value <= 99)
        return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    return Through("%02d", value);
}

std::string Date2(int a, int b) { return TwoDigits(a) + "/" + TwoDigits(b); }

// "%04d" of the value; years without going through the formatter.
std::string FourDigits(int value) {
    if (value < 0 || value > 9999) return Through("%04d", value);
    return std::string{static_cast<char>('0' + value / 1000), static_cast<char>('0' + value / 100 % 10),
                       static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

bool TrimsTrailingBlanks(uint8_t type) { return type == VALUE_FLOAT || type == VALUE_PARAM; }

}  // namespace

FormatSettings FormatSettings::Current() {
    FormatSettings settings;
    settings.units = SetupData.Ident.Units;
    settings.dateFormat = SetupData.Autom.DateFormat;
    settings.amPm = SetupData.AmPmMode;
    settings.language = CurrentLanguage;
    std::copy(std::begin(SetupData.Ident.BoldDisplay), std::end(SetupData.Ident.BoldDisplay), settings.bold);
    return settings;
}

FieldInputs EditField::Inputs() const {
    if (descriptor_ == nullptr || value_ == nullptr) return {};
    const FieldDescriptor& row = *descriptor_;
    // A Levey-Jennings chart reads a whole QC file: it is filled again each time rather than
    // kept and compared.
    if (row.kind == FIELD_LJ_GRAPH) return {};
    // Other kinds read their whole variable: a curve its heights and thresholds, a box its flag.
    if (!FormatsItsValue(row.kind)) return {0, FieldVariableSize(row)};
    // The parts FormatValue takes of a result and of a date.
    switch (row.dataType) {
    case VALUE_RESULT:
        return {0, offsetof(ParamValue, Status) + sizeof(ParamValue::Status)};
    case VALUE_RESULT_FLAGS:
        return {offsetof(ParamValue, Status), sizeof(ParamValue::Status)};
    case VALUE_DAY_MONTH:
    case VALUE_MONTH_DAY:
        return {offsetof(DateStamp, Day), 2};
    case VALUE_DATE:
        return {offsetof(DateStamp, Day), 3};
    case VALUE_TIME:
        return {offsetof(DateStamp, Minute), 2};
    case VALUE_TIME_SECONDS:
        return {offsetof(DateStamp, Second), 3};
    case VALUE_YEAR:
        return {offsetof(DateStamp, Year), 1};
    case VALUE_MONTH:
        return {offsetof(DateStamp, Month), 1};
    case VALUE_DAY:
        return {offsetof(DateStamp, Day), 1};
    default:
        break;
    }
    if (row.dataType != VALUE_STRING && row.dataType != VALUE_TEXT) return {0, FixedValueSize(row.dataType)};
    if (FieldVariableSize(row) == 0) return {};
    // The characters FormatValue copies, up to and with the terminator it stops at: bytes equal
    // to these make the same text, however long the rest is.
    const bool wide = row.dataType == VALUE_TEXT;
    std::size_t limit = MAX_SHOWN;
    if (wide) {
        if (row.bindSize >= 2 && row.bindSize / 2 < limit) limit = row.bindSize / 2;
    } else {
        const int n = FieldLength();
        if (n < 1) return {};
        limit = static_cast<std::size_t>(n) < MAX_SHOWN ? static_cast<std::size_t>(n) : MAX_SHOWN;
        if (row.bindSize > 0 && row.bindSize < limit) limit = row.bindSize;
    }
    std::size_t i = 0;
    while (i < limit && (wide ? ReadBoundAt<char16_t>(value_, i) : ReadBoundAt<char>(value_, i)) != 0) ++i;
    if (i < limit) ++i;
    return {0, wide ? 2 * i : i};
}

std::string EditField::FloatFormat(int32_t parameter) const {
    if (parameter < 0 || parameter >= PARAMETER_LIMIT) return {};
    int width = 3;
    int decimals = 1;
    if (descriptor_ == nullptr || !descriptor_->HasFlag(FLAG_RAW_UNIT)) {
        width = ParamWidth(static_cast<unsigned>(parameter), SetupData.Ident.Units);
        decimals = ParamDecimals(static_cast<unsigned>(parameter), SetupData.Ident.Units);
    }
    return Narrow(WideFormat("%%-%d.%df", {width, decimals}));
}

std::string EditField::ValueFormat() const {
    if (descriptor_ == nullptr) return {};
    if (descriptor_->dataType == VALUE_RESULT || descriptor_->dataType == VALUE_PARAM)
        return FloatFormat(descriptor_->command);
    return std::string("%") + (descriptor_->format != nullptr ? descriptor_->format : "");
}

// Every value a run changes on a screen comes this way: what it calls is put in its place
// (flatten), which spares the calls and lets the compiler carry the row's values through.
[[gnu::flatten]] void EditField::FormatResult(int n) {
    const FieldDescriptor& row = *descriptor_;
    const ParamValue result = ReadBound<ParamValue>(value_);
    const int8_t units = SetupData.Ident.Units;
    // The text is made in the field's own: the fill of a missing or out-of-range value, or what
    // "%-width.decimalsf" writes for the value once its trailing blanks are trimmed (a number has
    // none inside it).
    std::size_t count = 0;
    const char fill = (result.Status & PARAM_NO_VALUE) != 0 ? '.' : ((result.Status & PARAM_OVER_RANGE) != 0 ? '+' : 0);
    if (fill != 0) {
        count = std::min<std::size_t>(ParamWidth(row.command, units), MAX_SHOWN);
        std::fill_n(text_, count, static_cast<char16_t>(fill));
    } else if (row.command < PARAMETER_LIMIT) {
        const bool raw = row.HasFlag(FLAG_RAW_UNIT);
        const DisplayValue display =
            raw ? DisplayValue{result.Value} : ConvertForDisplay(row.command, result.Value, UNIT_STANDARD, units);
        const float shown = display.value;
        const int decimals = raw ? 1 : ParamDecimals(row.command, units);
        // Rounded to the decimals it is shown with, the value is that whole number of its last
        // decimal; below 2^23 the float nearest to it prints as exactly that number (its error is
        // under half of that decimal), so the digits are written from the number.
        constexpr int64_t EXACT_BELOW = int64_t{1} << 23;
        if (display.rounded && display.decimals == decimals && decimals <= 3 && display.scaled < EXACT_BELOW &&
            display.scaled > -EXACT_BELOW) {
            count = ScaledText(text_, display.scaled, decimals);
        } else {
            char digits[400];
            if (std::isfinite(shown)) {
                count = std::min(FixedText(digits, sizeof digits, static_cast<double>(shown), decimals), MAX_SHOWN);
            } else {
                const char* word = std::isnan(shown) ? "nan" : (std::signbit(shown) ? "-inf" : "inf");
                count = std::strlen(word);
                std::memcpy(digits, word, count);
            }
            std::copy_n(digits, count, text_);
        }
    }
    if (count > static_cast<std::size_t>(n)) {
        count = static_cast<std::size_t>(n);
        std::fill_n(text_, count, u'#');
    }
    EndText(count);
    severity_ |= ResultSeverity(result);
    if ((severity_ & SEVERITY_BOLD) != 0) font_ = FontTable[1].font;
}

// Every changed value of a form comes this way: what it calls (but FormatOther, for the
// rarer types) is put in its place.
[[gnu::flatten]] void EditField::FormatValue() {
    if (descriptor_ == nullptr || value_ == nullptr) return;
    // Results, their flag letters and wide texts, most of what forms show, are written straight
    // into the field's text; the other types are put together in work texts first.
    switch (descriptor_->dataType) {
    case VALUE_RESULT: {
        const int n = FieldLength();
        if (n >= 1) FormatResult(n);
        return;
    }
    case VALUE_TEXT:
        if (FieldLength() >= 1) CopyWideText();
        return;
    case VALUE_RESULT_FLAGS:
        if (FieldLength() >= 1) EndText(FlagLetters(ReadBound<ParamValue>(value_), text_));
        return;
    default:
        FormatOther();
        return;
    }
}

void EditField::CopyWideText() {
    std::size_t limit = MAX_SHOWN;
    const uint16_t bindSize = descriptor_->bindSize;
    if (bindSize >= 2 && bindSize / 2 < limit) limit = bindSize / 2;
    std::size_t count = 0;
    for (; count < limit; ++count) {
        const char16_t c = ReadBoundAt<char16_t>(value_, count);
        if (c == 0) break;
        text_[count] = c;
    }
    EndText(count);
}

// Kept a call of its own: FormatValue, which is put together in place, leaves it out.
[[gnu::noinline]] void EditField::FormatOther() {
    // Message lines put together from catalogue texts are put together in English when the
    // field's font cannot draw them (the 8-pixel pages hold no ideographs), as labels are.
    auto Drawable = [this](std::u16string& out, auto compose) {
        compose(out);
        if (FontDrawsText(font_, out.c_str())) return;
        const uint32_t language = CurrentLanguage;
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        out.clear();
        compose(out);
        SetCurrentLanguage(language);
    };
    int n = FieldLength();
    if (n < 1) return;
    const FieldDescriptor& row = *descriptor_;
    // Only the numeric types go through the row's format; it is made for them alone.
    std::string format;
    switch (row.dataType) {
    case VALUE_INT32:
    case VALUE_FLOAT:
    case VALUE_UINT16:
    case VALUE_UINT16_SHOW:
    case VALUE_UINT8:
    case VALUE_PARAM:
        format = ValueFormat();
        break;
    default:
        break;
    }
    std::string work;
    std::u16string wide;
    bool isWide = false;
    // Only the date types hold a whole DateStamp; it is read for them alone.
    auto readDate = [this] { return ReadBound<DateStamp>(value_); };
    uint8_t dateFormat = SetupData.Autom.DateFormat;
    switch (row.dataType) {
    case VALUE_INT32:
        work = Through(format, static_cast<long long>(ReadBound<int32_t>(value_)));
        break;
    case VALUE_FLOAT:
        work = Through(format, static_cast<double>(ReadBound<float>(value_)));
        break;
    case VALUE_UINT16:
    case VALUE_UINT16_SHOW:
        work = Through(format, static_cast<long long>(ReadBound<uint16_t>(value_)));
        break;
    case VALUE_UINT8:
        work = Through(format, static_cast<long long>(ReadBound<uint8_t>(value_)));
        break;
    case VALUE_STRING: {
        std::size_t limit = static_cast<std::size_t>(n) < MAX_SHOWN ? static_cast<std::size_t>(n) : MAX_SHOWN;
        if (row.bindSize > 0 && row.bindSize < limit) limit = row.bindSize;
        for (std::size_t i = 0; i < limit; ++i) {
            char c = ReadBoundAt<char>(value_, i);
            if (c == 0) break;
            work.push_back(c);
        }
        break;
    }
    case VALUE_DAY_MONTH: {
        DateStamp date = readDate();
        work = (dateFormat == 1 || dateFormat == 2) ? Date2(date.Month, date.Day) : Date2(date.Day, date.Month);
        break;
    }
    case VALUE_DATE: {
        DateStamp date = readDate();
        int year = 2000 + date.Year;
        if (dateFormat == 1) work = Date2(date.Month, date.Day) + "/" + FourDigits(year);
        else if (dateFormat == 2) work = FourDigits(year) + "/" + Date2(date.Month, date.Day);
        else if (dateFormat == 3) work = FourDigits(year) + "/" + Date2(date.Day, date.Month);
        else work = Date2(date.Day, date.Month) + "/" + FourDigits(year);
        break;
    }
    case VALUE_TIME:
    case VALUE_TIME_SECONDS: {
        DateStamp date = readDate();
        uint8_t hour = 0;
        uint8_t pm = 0;
        To12Hour(date.Hour, hour, pm);
        work = TwoDigits(hour) + ":" + TwoDigits(date.Minute);
        if (row.dataType == VALUE_TIME_SECONDS) work += ":" + TwoDigits(date.Second);
        if (SetupData.AmPmMode == 1) work.push_back(pm != 0 ? 'P' : 'A');
        break;
    }
    case VALUE_YEAR:
        work = " " + FourDigits(2000 + readDate().Year) + " ";
        break;
    case VALUE_MONTH:
        work = " " + TwoDigits(readDate().Month) + " ";
        break;
    case VALUE_DAY:
        work = " " + TwoDigits(readDate().Day) + " ";
        break;
    case VALUE_MONTH_DAY:
        work = Date2(readDate().Month, readDate().Day);
        break;
    case VALUE_PARAM: {
        float shown = ReadBound<float>(value_);
        if (!row.HasFlag(FLAG_RAW_UNIT)) shown = ConvertUnit(row.command, shown, UNIT_STANDARD, SetupData.Ident.Units);
        if (!format.empty()) work = Through(format, static_cast<double>(shown));
        break;
    }
    case VALUE_ALARM_FLAGS:
        isWide = true;
        Drawable(wide, [&](std::u16string& out) { AlarmFlagsText(ReadBound<uint32_t>(value_), out); });
        break;
    case VALUE_STATE_MESSAGES:
        isWide = true;
        Drawable(wide, [&](std::u16string& out) { StateMessagesText(ReadBound<uint32_t>(value_), out); });
        break;
    case VALUE_WBC_MESSAGES:
        isWide = true;
        Drawable(wide, [&](std::u16string& out) { WbcMessagesText(ReadBound<uint16_t>(value_), out); });
        break;
    case VALUE_RBC_MESSAGES:
        isWide = true;
        Drawable(wide, [&](std::u16string& out) { RbcMessagesText(ReadBound<uint16_t>(value_), out); });
        break;
    case VALUE_PLT_MESSAGES:
        isWide = true;
        Drawable(wide, [&](std::u16string& out) { PltMessagesText(ReadBound<uint16_t>(value_), out); });
        break;
    case VALUE_ON_OFF:
        isWide = true;
        wide = ReadBound<uint32_t>(value_) == 1 ? std::u16string(u"   \u0010") : std::u16string(u"    ");
        break;
    case VALUE_ON_OFF_2:
        isWide = true;
        wide = ReadBound<uint32_t>(value_) == 1 ? u" X " : u"   ";
        break;
    default:
        isWide = true;
        break;
    }
    if (isWide) {
        SetText(wide.data(), wide.size());
        return;
    }
    if (work.size() > MAX_SHOWN) work.resize(MAX_SHOWN);
    if (TrimsTrailingBlanks(row.dataType)) {
        std::size_t last = work.find_last_not_of(' ');
        work.resize(last == std::string::npos ? 0 : last + 1);
    }
    std::size_t first = work.find_first_not_of(' ');
    if (first == std::string::npos) first = work.size();
    if (work.size() - first > static_cast<std::size_t>(n)) work.assign(static_cast<std::size_t>(n), '#');
    SetText(work.data(), work.size());
}
