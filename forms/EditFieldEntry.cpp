/*
 * Checks what was typed into a form field against the variable bound to it, and stores it.
 * ValidateEntry clears the earlier outcome and passes the entry by data type to ValidateNumber or
 * ValidateText, which set changed_, valid_ and the error text but write nothing to the variable;
 * ReadBackEntry does the writing. For numbers both paths first compare the entry with a fresh
 * formatting of the variable and stop if they agree. VALUE_RESULT and VALUE_PARAM values are held
 * and range-checked in standard units, while entries and the limits in messages use the units of
 * SetupData.
 */
#include <cmath>

#include "data/Globals.h"
#include "data/ParameterTables.h"
#include "data/Units.h"
#include "forms/BoundValue.h"
#include "forms/EditField.h"
#include "forms/NumberText.h"
#include "forms/ResultTexts.h"
#include "forms/WideFormat.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

constexpr std::size_t MAX_SHOWN = 100;

bool IsNumberType(uint8_t type) {
    return type == VALUE_RESULT || type == VALUE_PARAM || type == VALUE_FLOAT || type == VALUE_INT32 ||
           type == VALUE_UINT16 || type == VALUE_UINT8;
}

// Types a form shows but never reads back: an edit of one could not be stored.
bool IsShownOnlyType(uint8_t type) {
    return (type >= VALUE_DAY_MONTH && type <= VALUE_MONTH_DAY) || type == VALUE_UINT16_SHOW;
}

std::u16string EntryString(const char16_t* entry) {
    return entry == nullptr ? std::u16string() : std::u16string(entry);
}

// The first line of the range message ("INPUT PARAMETER %ls IS WRONG.") in the current language.
std::u16string WrongParameterLine() {
    std::u16string line = EntryString(TextById(TEXT_VALUE_OUT_OF_RANGE));
    std::size_t end = line.find(u'\r');
    return end == std::u16string::npos ? line : line.substr(0, end);
}

// Cuts toward zero, which can widen a lower limit: 0.5 becomes 0, so an integer field with that
// minimum accepts 0.
float TruncatedLimit(float limit) { return std::isfinite(limit) ? std::trunc(limit) : limit; }

}  // namespace

// Formats the variable in a temporary field, so the text and state of this one stay untouched. For
// a stored 4.56 shown as 4.6, the entry 4.6 matches and 4.56 survives.
bool EditField::EntryMatchesVariable(const char16_t* entry) {
    EditField fresh(descriptor_, id_, value_);
    fresh.FormatValue();
    std::u16string shown = fresh.Text() != nullptr ? std::u16string(fresh.Text()) : std::u16string();
    return shown == EntryString(entry);
}

void EditField::BuildRangeError() {
    const FieldDescriptor& row = *descriptor_;
    const char16_t* label = LabelText();
    if (row.HasFlag(FLAG_NOT_EMPTY)) {
        SetError(WideFormat(TextById(TEXT_VALUE_EMPTY), {label}));
        return;
    }
    double low = row.min;
    double high = row.max;
    // The row's own limits stand unless the command has an entry in the range table. Those limits
    // are in standard units and are converted, so that the message speaks the units the user types
    // in.
    if (row.dataType == VALUE_RESULT || row.dataType == VALUE_PARAM) {
        const InputRange* range = FindInputRange(row.command);
        if (range != nullptr) {
            low = ConvertUnit(row.command, range->Min, UNIT_STANDARD, SetupData.Ident.Units);
            high = ConvertUnit(row.command, range->Max, UNIT_STANDARD, SetupData.Ident.Units);
        }
    }
    SetError(WideFormat(TextById(TEXT_VALUE_OUT_OF_RANGE), {label, low, high}));
}

void EditField::ValidateNumber(const char16_t* entry) {
    const FieldDescriptor& row = *descriptor_;
    // The shown text of an untouched value is rounded and may not even parse (fills, '#'); it
    // is neither a change nor an error.
    if (EntryMatchesVariable(entry)) return;
    uint8_t type = row.dataType;
    if (type == VALUE_RESULT || type == VALUE_PARAM || type == VALUE_FLOAT) {
        double typed = 0.0;
        if (!ParseLeadingReal(entry, typed)) {
            valid_ = false;
            BuildRangeError();
            return;
        }
        float number = static_cast<float>(typed);
        if (type == VALUE_FLOAT) {
            changed_ = number != ReadBound<float>(value_);
            if (number < row.min || number > row.max) valid_ = false;
        } else {
            // The variable and the range table are in standard units, so the conversion has to
            // come before both comparisons. A command without a range only has to give a finite
            // number.
            number = ConvertUnit(row.command, number, SetupData.Ident.Units, UNIT_STANDARD);
            changed_ = number != ReadBound<float>(value_);
            const InputRange* range = FindInputRange(row.command);
            if (!std::isfinite(number) || (range != nullptr && (number < range->Min || number > range->Max)))
                valid_ = false;
        }
    } else {
        int32_t number = 0;
        if (!ParseLeadingInteger(entry, number)) {
            valid_ = false;
            BuildRangeError();
            return;
        }
        // The change test narrows to the stored width, but the limit test below uses the full
        // number: 300 in a byte field compares as 44 and still fails a maximum of 255.
        if (type == VALUE_INT32) changed_ = number != ReadBound<int32_t>(value_);
        else if (type == VALUE_UINT16) changed_ = static_cast<uint16_t>(number) != ReadBound<uint16_t>(value_);
        else changed_ = static_cast<uint8_t>(number) != ReadBound<uint8_t>(value_);
        float low = TruncatedLimit(row.min);
        float high = TruncatedLimit(row.max);
        // Written as a negated in-range test, so a limit that is not a number rejects the entry
        // instead of letting it pass.
        if (!(static_cast<float>(number) >= low && static_cast<float>(number) <= high)) valid_ = false;
    }
    if (!valid_) BuildRangeError();
}

void EditField::ValidateText(const char16_t* entry) {
    const FieldDescriptor& row = *descriptor_;
    std::u16string stored;
    if (row.dataType == VALUE_STRING) {
        std::size_t limit = static_cast<std::size_t>(FieldLength());
        if (row.bindSize > 0 && row.bindSize < limit) limit = row.bindSize;
        for (std::size_t i = 0; i < limit; ++i) {
            char c = ReadBoundAt<char>(value_, i);
            if (c == 0) break;
            // Without the unsigned cast, a signed char 0xE9 would widen to 0xFFE9 and never equal
            // a typed 0x00E9.
            stored.push_back(static_cast<unsigned char>(c));
        }
    } else {
        // One character past MAX_SHOWN, so a stored text longer than 100 characters still differs
        // from a 100-character entry. bindSize counts bytes: 42 gives 21 characters.
        std::size_t limit = MAX_SHOWN + 1;
        if (row.bindSize >= 2 && row.bindSize / 2 < limit) limit = row.bindSize / 2;
        for (std::size_t i = 0; i < limit; ++i) {
            char16_t c = ReadBoundAt<char16_t>(value_, i);
            if (c == 0) break;
            stored.push_back(c);
        }
    }
    bool empty = entry == nullptr || entry[0] == 0;
    if (empty) {
        // Clearing a field that held only blanks is no change.
        changed_ = IsBlankText(stored.c_str(), static_cast<int32_t>(stored.size())) == 0;
    } else {
        changed_ = stored != entry;
    }
    if (row.HasFlag(FLAG_NOT_EMPTY) && (empty || IsBlankText(entry, INT32_MAX) == 1)) {
        valid_ = false;
        BuildRangeError();
        return;
    }
    if (row.dataType == VALUE_STRING && !empty) {
        // An 8-bit field cannot hold the character; narrowing it would store another one.
        for (const char16_t* p = entry; *p != 0; ++p) {
            if (*p > 0xFF) {
                valid_ = false;
                SetError(WrongParameterLine() + u'\r' + EntryString(TextById(TEXT_INVALID_FORMAT)));
                return;
            }
        }
    }
}

void EditField::ValidateEntry(const char16_t* entry) {
    changed_ = false;
    valid_ = true;
    hasError_ = false;
    errorText_.clear();
    if (descriptor_ == nullptr || value_ == nullptr) return;
    uint8_t type = descriptor_->dataType;
    if (IsNumberType(type)) {
        ValidateNumber(entry);
    } else if (type == VALUE_STRING || type == VALUE_TEXT) {
        ValidateText(entry);
    } else if (IsShownOnlyType(type) && !EntryMatchesVariable(entry)) {
        // Dates and times are never read back, so an edit of one would vanish without a word.
        valid_ = false;
        SetError(WrongParameterLine() + u'\r' + EntryString(TextById(TEXT_INVALID_FORMAT)));
    }
}

// Checks no limits and does not look at valid_, so ValidateEntry has to come first where only
// accepted entries may be stored. A number that cannot be parsed leaves the variable as it was.
void EditField::ReadBackEntry(const char16_t* entry) {
    if (descriptor_ == nullptr || value_ == nullptr) return;
    const FieldDescriptor& row = *descriptor_;
    uint8_t type = row.dataType;
    if (IsNumberType(type)) {
        // Writing back the shown, rounded text of an untouched value would drift the stored one.
        if (EntryMatchesVariable(entry)) return;
        if (type == VALUE_RESULT || type == VALUE_PARAM || type == VALUE_FLOAT) {
            double typed = 0.0;
            if (!ParseLeadingReal(entry, typed)) return;
            float number = static_cast<float>(typed);
            if (type != VALUE_FLOAT) number = ConvertUnit(row.command, number, SetupData.Ident.Units, UNIT_STANDARD);
            if (!std::isfinite(number)) return;
            // The value is the first member of a ParamValue; its status stays as it is.
            WriteBound<float>(value_, number);
        } else {
            int32_t number = 0;
            if (!ParseLeadingInteger(entry, number)) return;
            if (type == VALUE_INT32) WriteBound<int32_t>(value_, number);
            else if (type == VALUE_UINT16) WriteBound<uint16_t>(value_, static_cast<uint16_t>(number));
            else WriteBound<uint8_t>(value_, static_cast<uint8_t>(number));
        }
        return;
    }
    if (type != VALUE_STRING && type != VALUE_TEXT) return;
    std::size_t cell = type == VALUE_STRING ? 1 : 2;
    std::size_t m = static_cast<std::size_t>(FieldFormatLength(row.format));
    if (m == 0) m = row.length;
    // The variable holds m characters and the terminator; a smaller bound member shortens m.
    if (row.bindSize > 0 && (m + 1) * cell > row.bindSize) m = row.bindSize / cell - 1;
    // For a member smaller than one cell the subtraction above wraps round; leaving here keeps
    // that m from being used.
    if (row.bindSize > 0 && row.bindSize < cell) return;
    std::size_t count = 0;
    if (entry != nullptr)
        while (count < m && entry[count] != 0) ++count;
    // Writes all m + 1 cells, zeros after the text, so nothing of a longer old text remains within
    // them. A null entry clears the variable.
    for (std::size_t i = 0; i <= m; ++i) {
        char16_t c = i < count ? entry[i] : 0;
        if (type == VALUE_STRING) WriteBoundAt<char>(value_, i, static_cast<char>(c <= 0xFF ? c : u'?'));
        else WriteBoundAt<char16_t>(value_, i, c);
    }
}
