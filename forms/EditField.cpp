#include "forms/EditField.h"

#include "forms/DrawableText.h"

#include "data/Globals.h"
#include "data/Units.h"
#include "forms/BoundValue.h"
#include "kit/PegScreen.h"
#include "kit/PegThing.h"
#include "resources/FontTable.h"
#include "texts/Languages.h"

namespace {

// A font byte or label font byte names a FontTable entry only below the table's size.
int FontIndexOf(unsigned byte) { return byte < FontTableSize ? static_cast<int>(byte) : 0; }

// For sizes only, font 0 is laid out on the 8-pixel grid of the Latin-script languages.
int SizeIndexOf(int index) { return (index == 0 && IsLatinScriptLanguage()) ? 2 : index; }

// The number a format starts with after any '%' and '-'.
int FormatLength(const char* format) {
    if (format == nullptr) return 0;
    const char* p = format;
    while (*p == '%' || *p == '-') ++p;
    int n = 0;
    while (*p >= '0' && *p <= '9' && n < 1000) n = n * 10 + (*p++ - '0');
    return n;
}

}  // namespace

uint8_t CurveThresholdCount(uint8_t dataType) {
    switch (dataType) {
    case VALUE_CURVE_ALT:
        return 3;  // WBC
    case VALUE_CURVE:
        return 2;  // RBC
    case VALUE_CURVE_128:
        return 1;  // PLT
    default:
        return 0;
    }
}

int FieldFormatLength(const char* format) { return FormatLength(format); }

EditField::EditField(FieldDescriptor* descriptor) : descriptor_(descriptor) { SelectFont(); }

EditField::EditField(FieldDescriptor* descriptor, uint16_t id, void* value)
    : descriptor_(descriptor), value_(value), id_(id) {
    SelectFont();
}

EditField::EditField(FieldDescriptor* descriptor, void* value, PegThing* widget)
    : descriptor_(descriptor), value_(value), id_(widget != nullptr ? widget->Id() : 0), widget_(widget) {
    SelectFont();
}

void EditField::SetText(const char16_t* text, std::size_t count) {
    if (count > MAX_SHOWN) count = MAX_SHOWN;
    for (std::size_t i = 0; i < count; ++i) text_[i] = text[i];
    EndText(count);
}

void EditField::SetText(const char* text, std::size_t count) {
    if (count > MAX_SHOWN) count = MAX_SHOWN;
    for (std::size_t i = 0; i < count; ++i) text_[i] = static_cast<unsigned char>(text[i]);
    EndText(count);
}

void EditField::SetError(const std::u16string& text) {
    // The message box shows at most 100 characters of it.
    errorText_ = text.substr(0, 100);
    hasError_ = true;
}

int EditField::ValueFontIndex() const { return descriptor_ == nullptr ? 0 : FontIndexOf(descriptor_->font); }

int EditField::LabelFontIndex() const {
    return descriptor_ == nullptr ? 0 : FontIndexOf(descriptor_->labelStyle >> 24);
}

void EditField::SelectFont() { font_ = descriptor_ == nullptr ? nullptr : FontTable[ValueFontIndex()].font; }

int EditField::CharWidth() const {
    if (descriptor_ == nullptr || font_ == nullptr) return 0;
    return FontTable[SizeIndexOf(ValueFontIndex())].charWidth;
}

int EditField::CharHeight(uint8_t which) const {
    if (descriptor_ == nullptr) return 0;
    int index = which == 1 ? ValueFontIndex() : LabelFontIndex();
    if (FontTable[index].font == nullptr) return 0;
    return FontTable[SizeIndexOf(index)].charHeight;
}

const PegFontRecord* EditField::LabelFont() const {
    return descriptor_ == nullptr ? nullptr : FontTable[LabelFontIndex()].font;
}

const char16_t* EditField::LabelText() const {
    return descriptor_ == nullptr ? nullptr : TextForFont(descriptor_->labelText, LabelFont());
}

int EditField::LabelWidth() const {
    if (descriptor_ == nullptr) return 0;
    if (descriptor_->labelWidth > 0) return descriptor_->labelWidth;
    if (descriptor_->labelText == NO_TEXT) return 0;
    const char16_t* text = LabelText();
    if (text == nullptr) return 0;
    int n = 0;
    while (text[n] != 0) ++n;
    if (!IsLatinScriptLanguage()) {
        // Wide glyphs of other scripts take more than one 6-pixel cell each.
        int pixels = 0;
        const PegFontRecord* font = LabelFont();
        for (int i = 0; i < n; ++i) pixels += PegScreen::GlyphWidth(font, text[i]);
        if (pixels > n) n = pixels / 6 > n ? pixels / 6 : n;
    }
    return n;
}

int EditField::FieldLength() const {
    if (descriptor_ == nullptr) return 0;
    const FieldDescriptor& row = *descriptor_;
    const bool twelveHour = SetupData.AmPmMode == 1;
    switch (row.dataType) {
    case VALUE_TIME:
        return twelveHour ? 7 : 5;
    case VALUE_TIME_SECONDS:
        return twelveHour ? 10 : 8;
    case VALUE_RESULT:
    case VALUE_PARAM:
        if (row.length == 0 && row.command < PARAMETER_LIMIT) return ParamWidth(row.command, SetupData.Ident.Units);
        break;
    default:
        break;
    }
    // The format is read only for a row without a length of its own.
    return row.length > 0 ? row.length : FormatLength(row.format);
}

void EditField::EvalCondition(uint32_t* skip) const {
    if (descriptor_ == nullptr || skip == nullptr) return;
    const FieldDescriptor& row = *descriptor_;
    if (row.dataType == VALUE_IF_SET) {
        bool fails = ReadBound<uint32_t>(value_) == 0;
        if (row.HasFlag(FLAG_INVERT)) fails = !fails;
        *skip = fails ? 1 : 0;
    } else if (row.dataType == VALUE_IF_EQUAL) {
        *skip = ReadBound<uint8_t>(value_) != static_cast<uint8_t>(row.command & 0xFF) ? 1 : 0;
    }
}

void EditField::UpdateConditions(uint32_t* skip, uint16_t* depth, uint32_t* stack) const {
    if (descriptor_ == nullptr || skip == nullptr || depth == nullptr || stack == nullptr) return;
    if (descriptor_->kind == FIELD_CONDITION) {
        uint8_t type = descriptor_->dataType;
        if (type == VALUE_IF_SET || type == VALUE_IF_EQUAL) {
            // A block nested deeper than the stack is counted but has no entry: it is taken as
            // holding, and its closing row still pairs with it. The table check refuses such tables.
            if (*depth < CONDITION_DEPTH) {
                uint32_t fails = 0;
                EvalCondition(&fails);
                stack[*depth] = fails;
            }
            if (*depth < UINT16_MAX) ++*depth;
        } else if (*depth > 0) {
            // A closing row without an open block is ignored rather than wrapping the depth.
            --*depth;
            if (*depth < CONDITION_DEPTH) stack[*depth] = 0;
        }
    }
    uint16_t used = *depth < CONDITION_DEPTH ? *depth : CONDITION_DEPTH;
    uint32_t skipped = 0;
    for (uint16_t i = 0; i < used; ++i)
        if (stack[i] == 1) skipped = 1;
    *skip = skipped;
}

bool EditField::IsShown() const {
    if (descriptor_ == nullptr) return true;
    return !((descriptor_->font & FONT_CONDITIONAL) != 0 && (descriptor_->font & FONT_SHOWN) == 0);
}
