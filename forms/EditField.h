#pragma once
// One field at run time: a descriptor row with its variable and its widget. A window makes one
// for each refresh, store, validation or cell and destroys it right after; nothing about a field
// survives in it between operations except in the widget and the variable.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/SetupRecord.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegFont.h"
#include "kit/PegTypes.h"

class FieldValue;
class PegThing;

// The part of a field's variable that a refresh reads: size bytes from offset. Under the same row
// and settings, a variable whose bytes there are as they were is shown as it was, whatever the
// rest of it holds.
struct FieldInputs {
    std::size_t offset = 0;
    std::size_t size = 0;  // 0: what is read cannot be told so simply
};

// The members of a row that a refresh of its value reads besides the variable: what the text is
// made of (the kind, the type, the parameter, the format, the length, the flags, the size of the
// bound member) and the font byte it is set in. The rest of a row (place, label, colours,
// limits, lists, the variable's address) makes no difference to the text once the widget is
// built, so a row changed only there is shown as it was.
struct FieldTextKey {
    const char* format = nullptr;
    uint16_t bindSize = 0;
    uint16_t command = 0;
    uint8_t kind = 0;
    uint8_t dataType = 0;
    uint8_t length = 0;
    uint8_t flags = 0;
    uint8_t font = 0;

    static FieldTextKey Of(const FieldDescriptor& row) {
        return FieldTextKey{row.format,   row.bindSize, row.command, row.kind,
                            row.dataType, row.length,   row.flags,   row.font};
    }
    bool Matches(const FieldDescriptor& row) const {
        return format == row.format && bindSize == row.bindSize && command == row.command && kind == row.kind &&
               dataType == row.dataType && length == row.length && flags == row.flags && font == row.font;
    }
};

// The settings that the formatting of a field reads besides its variable and its row. A field
// formatted again from the same bytes under the same settings shows the same text, so every
// setting FormatValue comes to read belongs here.
struct FormatSettings {
    int8_t units = 0;
    uint8_t dateFormat = 0;
    uint32_t amPm = 0;
    uint32_t language = 0;
    uint32_t bold[BOLD_SWITCH_COUNT] = {};
    bool operator==(const FormatSettings&) const = default;
    static FormatSettings Current();
};

class EditField {
public:
    // No variable, id 0 and no widget: measures rows such as blank table titles.
    explicit EditField(FieldDescriptor* descriptor);
    // No widget yet: used while a window builds its widgets.
    EditField(FieldDescriptor* descriptor, uint16_t id, void* value);
    // A field whose widget exists; the id is the widget's (0 without a widget).
    EditField(FieldDescriptor* descriptor, void* value, PegThing* widget);
    ~EditField() = default;
    EditField(const EditField&) = delete;
    EditField& operator=(const EditField&) = delete;

    // Results of the last operation.
    bool IsValid() const { return valid_; }
    bool IsChanged() const { return changed_; }
    // Null unless the last Validate refused the entry.
    const char16_t* ErrorText() const { return hasError_ ? errorText_.c_str() : nullptr; }
    // Every text a field shows holds at most this many characters.
    static constexpr std::size_t MAX_SHOWN = 100;
    // Null until FormatValue made a text.
    const char16_t* Text() const { return hasText_ ? text_ : nullptr; }
    // The same text with its length; empty until FormatValue made one.
    std::u16string_view TextView() const {
        return hasText_ ? std::u16string_view(text_, textSize_) : std::u16string_view();
    }
    PegThing* Widget() const { return widget_; }
    const PegFontRecord* Font() const { return font_; }
    uint16_t Severity() const { return severity_; }
    uint16_t Id() const { return id_; }
    void* Value() const { return value_; }
    FieldDescriptor* Descriptor() const { return descriptor_; }
    // Offered for fields that own a buffer; none does in this system.
    void* OwnedBuffer() const { return nullptr; }
    void SetOption() { option_ = 1; }
    void SetState(uint8_t state) { state_ = state; }
    uint8_t State() const { return state_; }

    // Fonts and sizes.
    void SelectFont();
    int CharWidth() const;
    // which 1: the value font; any other value: the label font.
    int CharHeight(uint8_t which) const;
    const PegFontRecord* LabelFont() const;
    int LabelWidth() const;
    int FieldLength() const;
    // The FontTable indices of the value and label fonts.
    int ValueFontIndex() const;
    int LabelFontIndex() const;

    // Conditions. The caller owns a stack of CONDITION_DEPTH entries, cleared before the first
    // row, and a depth that starts at 0; rows beyond either end of the stack are ignored.
    void EvalCondition(uint32_t* skip) const;
    void UpdateConditions(uint32_t* skip, uint16_t* depth, uint32_t* stack) const;
    bool IsShown() const;

    // Formatting: the variable's text, its severity and (for bold results) the bold font.
    void FormatValue();
    // A float format such as "%-5.1f" for a parameter; empty for a parameter of 33 or above.
    std::string FloatFormat(int32_t parameter) const;
    // The format of the row's value with its '%'.
    std::string ValueFormat() const;
    // What FormatValue (or FillChart, for a curve) reads of the variable for the field as it
    // stands: the whole of a number, the status alone of the flag letters, the parts of a date
    // that are shown, the characters of a text up to its terminator and with it.
    FieldInputs Inputs() const;
    // Whether what Inputs gives for a row follows from its text key (FieldTextKey) alone: it does
    // for the numbers, dates, flag letters and curves; a text's inputs end at its terminator.
    static bool InputsFollowKey(const FieldDescriptor& row) {
        if (row.kind == FIELD_CURVE || row.kind == FIELD_CURVE_ALT) return true;
        return FormatsItsValue(row.kind) && row.dataType != VALUE_STRING && row.dataType != VALUE_TEXT;
    }
    // The kinds whose widget shows the value as FormatValue writes it.
    static bool FormatsItsValue(uint8_t kind) {
        return kind == FIELD_TEXT || kind == FIELD_EDIT || kind == FIELD_PASSWORD;
    }

    // Between the variable and the widget.
    void Refresh();
    // The same through the adapter of the widget's kind, looked up already (FieldValueOf).
    void Refresh(const FieldValue& adapter);
    void ReadBack();
    void Validate();

    // The same for the text of an entry, whatever widget holds it (the keyboard's copies, the
    // cells). A null entry is an entry without text.
    void ValidateEntry(const char16_t* entry);
    void ReadBackEntry(const char16_t* entry);

    // The widget factory.
    PegThing* CreateLabel();
    PegThing* CreateWidget();
    void FitLabel(PegPoint* offset, uint8_t keep, const char16_t* text) const;
    void FillChart();

    // The label text as the error message names it.
    const char16_t* LabelText() const;

private:
    friend class FieldValue;

    void Reset() {
        textSize_ = 0;
        hasText_ = false;
        severity_ = 0;
    }
    // The field's text from count characters (at most MAX_SHOWN are kept), wide or narrow.
    void SetText(const char16_t* text, std::size_t count);
    void SetText(const char* text, std::size_t count);
    // The text made in place ends after count characters (at most MAX_SHOWN).
    void EndText(std::size_t count) {
        text_[count] = 0;
        textSize_ = static_cast<uint8_t>(count);
        hasText_ = true;
    }
    void SetError(const std::u16string& text);
    bool EntryMatchesVariable(const char16_t* entry);
    // A result's text, severity and font, for a field of n cells.
    void FormatResult(int n);
    // A wide text's characters up to its terminator, as many as are shown.
    void CopyWideText();
    // FormatValue for the types other than a result and a wide text.
    void FormatOther();
    void ValidateNumber(const char16_t* entry);
    void ValidateText(const char16_t* entry);
    void BuildRangeError();

    // Factory steps.
    PegPoint CellOrigin() const;
    bool LabelShown() const;
    int ValueLeft() const;
    PegRectangle SizedRect(int left, int top) const;
    PegThing* BuildWidget();
    PegThing* BuildCheckBox(PegPoint at);
    PegThing* BuildCombo(PegPoint at);
    PegThing* BuildCurveChart(PegPoint at);
    PegThing* BuildLeveyJenningsChart(PegPoint at);
    void AddBoxText();

    uint8_t state_ = 0;
    std::u16string errorText_;
    bool hasError_ = false;
    // Made in place and terminated, without the heap: a field is made for one refresh of one
    // widget. Only the characters up to the terminator are ever written or read.
    char16_t text_[MAX_SHOWN + 1];
    uint8_t textSize_ = 0;
    bool hasText_ = false;
    uint32_t option_ = 0;
    bool changed_ = false;
    bool valid_ = true;
    const PegFontRecord* font_ = nullptr;
    FieldDescriptor* descriptor_;
    void* value_ = nullptr;
    uint16_t id_ = 0;
    uint16_t severity_ = 0;
    PegThing* widget_ = nullptr;
};
