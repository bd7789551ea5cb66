// The widget factory: the label and the value widget of a row.

#include <memory>

#include "forms/EditField.h"
#include "forms/FieldButtonId.h"
#include "forms/FormFactory.h"
#include "forms/PWString.h"
#include "forms/ResultTexts.h"
#include "kit/KitDefaultFonts.h"
#include "kit/PegBitmapButton.h"
#include "kit/PegCheckBox.h"
#include "kit/PegComboBox.h"
#include "kit/PegEditBox.h"
#include "kit/PegGroup.h"
#include "kit/PegMLTextButton.h"
#include "kit/PegPrompt.h"
#include "kit/PegRadioButton.h"
#include "kit/PegScreen.h"
#include "kit/PegTextButton.h"
#include "kit/PegTitle.h"
#include "resources/FontTable.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

constexpr uint32_t STYLE_COPY_TEXT = 0x2000;
constexpr uint32_t STYLE_TAB_STOP = 0x8000;
// A tab stop with its caption centred, drawn raised like every button of the instrument.
constexpr uint32_t STYLE_BUTTON = AF_TAB_STOP | TJ_CENTER | FF_RAISED;
constexpr uint32_t STYLE_ENTRY = 0x8002;
constexpr uint32_t ENTRY_SIGNALS = 0x0402;  // only PS_FOCUS and PS_TEXT_EDIT
constexpr int COMBO_ENTRY_LIMIT = 25;

// Constructors such as that of PegCheckBox are given no font here, so the slot is set before the
// widget is made. The table is shared and the former font is not put back.
void UseFont(int slot, const PegFontRecord* font) { KitDefaultFonts[slot] = font; }

int FontHeight(const PegFontRecord* font) { return font != nullptr ? font->height : 0; }

// A button sized from its caption: the text with a margin inside the raised frame.
PegRectangle ButtonFromText(int x, int y, const char16_t* text, const PegFontRecord* font) {
    int lines = 1;
    int widest = 0;
    int current = 0;
    if (text != nullptr) {
        for (const char16_t* p = text; *p != 0; ++p) {
            if (*p == u'|') {
                ++lines;
                current = 0;
                continue;
            }
            current += PegScreen::GlyphWidth(font, *p);
            if (current > widest) widest = current;
        }
    }
    // The widest line and the number of lines set the size. For "AB|ABC" with glyphs 6 wide and a
    // font 8 high, the right edge is x + 18 + 9 and the bottom y + 16 + 5. A null text counts as
    // one line of no width.
    return PegRectangle(x, y, x + widest + 9, y + lines * FontHeight(font) + 5);
}

}  // namespace

// Cell positions count from 1, so column 1, row 1 is pixel 0, 0; with characters 6 wide, column 3,
// row 2 is pixel 12, 8. Rows with FLAG_PIXELS give the pixels directly. descriptor_ must be set,
// which CreateLabel and CreateWidget check before they come here.
PegPoint EditField::CellOrigin() const {
    const FieldDescriptor& row = *descriptor_;
    if (row.HasFlag(FLAG_PIXELS)) return PegPoint(row.x, row.y);
    int w = CharWidth();
    return PegPoint(row.x * w - w, row.y * 8 - 8);
}

bool EditField::LabelShown() const { return descriptor_->labelText != NO_TEXT && !descriptor_->HasFlag(FLAG_NO_LABEL); }

int EditField::ValueLeft() const {
    PegPoint at = CellOrigin();
    // One empty cell separates label and value: a label of 10 characters, 6 pixels each, puts the
    // value 66 pixels to the right of the origin. With a non-zero option_ the value starts at the
    // origin itself.
    if (LabelShown() && option_ == 0) return at.x + (LabelWidth() + 1) * CharWidth();
    return at.x;
}

// The rectangle of sized widgets: width min and height max, in cells or pixels.
PegRectangle EditField::SizedRect(int left, int top) const {
    const FieldDescriptor& row = *descriptor_;
    // The product is cut to whole pixels only after multiplying, so fractions of a cell count: 2.5
    // cells of 6 pixels are 15.
    int width = row.HasFlag(FLAG_PIXELS) ? static_cast<int>(row.min) : static_cast<int>(CharWidth() * row.min);
    int height = row.HasFlag(FLAG_PIXELS) ? static_cast<int>(row.max) : static_cast<int>(8 * row.max);
    return PegRectangle(left, top, left + width, top + height);
}

void EditField::FitLabel(PegPoint* offset, uint8_t keep, const char16_t* text) const {
    if (offset == nullptr || text == nullptr || keep != 0) return;
    int label = CharHeight(0);
    int value = CharHeight(1);
    // A label taller than its value is moved up so that their feet nearly meet. With heights 16
    // and 8 it rises 7 pixels and ends one pixel below the value; a difference of 1 moves nothing.
    if (label > value) {
        offset->x = 0;
        offset->y = static_cast<int16_t>(offset->y - (label - value - 1));
    }
}

// Only these four kinds get a label of their own; other kinds take their caption in BuildWidget or
// have none. The label is returned to the caller even while a group is open, unlike the widget
// made by CreateWidget.
PegThing* EditField::CreateLabel() {
    if (descriptor_ == nullptr || font_ == nullptr) return nullptr;
    const FieldDescriptor& row = *descriptor_;
    bool labelled =
        row.kind == FIELD_TEXT || row.kind == FIELD_EDIT || row.kind == FIELD_PASSWORD || row.kind == FIELD_COMBO;
    const PegFontRecord* labelFont = LabelFont();
    if (!labelled || row.HasFlag(FLAG_NO_LABEL) || labelFont == nullptr) return nullptr;
    const char16_t* text = nullptr;
    int characters = 0;
    // A unit name follows the units now set for the command, so it is looked up here and takes its
    // width from the field rather than from a label text.
    if (row.dataType == VALUE_UNIT_NAME) {
        text = TextById(CurrentUnitNameId(row.command));
        characters = FieldLength();
    } else if (row.labelText != NO_TEXT) {
        text = LabelText();
        characters = LabelWidth();
    }
    if (text == nullptr) return nullptr;
    PegPoint at = CellOrigin();
    PegPoint offset(0, 0);
    FitLabel(&offset, 0, text);
    int top = at.y + offset.y;
    // The label of a conditional row shares the id of its value widget; other labels get 0.
    uint16_t id = row.IsConditional() ? id_ : 0;
    UseFont(KIT_FONT_PROMPT, labelFont);
    auto* label = new PegPrompt(at.x, top, text, id, row.labelStyle & 0xFFFF, labelFont);
    // The width is fixed by the character count and only the bottom edge worked out by the prompt
    // is kept. Ten characters of 6 pixels from x 12 end at 71, one before the next cell.
    label->SetRect(PegRectangle(at.x, top, at.x + CharWidth() * characters - 1, label->Rect().bottom));
    ApplyColors(row.labelColors != 0 ? row.labelColors : row.valueColors, label);
    return label;
}

// The caption is chosen in order: blank for option_ 1, then the row's own text, then the label
// text, then blank. Except for option_ 1, which is always a tab stop, the row's STYLE_FOCUSABLE
// bit decides whether the box can be tabbed to.
PegThing* EditField::BuildCheckBox(PegPoint at) {
    const FieldDescriptor& row = *descriptor_;
    uint32_t focusable = (row.valueStyle & STYLE_FOCUSABLE) != 0 ? STYLE_TAB_STOP : 0;
    uint32_t ls = row.labelStyle & 0xFFFF;
    int w = CharWidth();
    UseFont(KIT_FONT_CHECK_BOX, font_);
    if (option_ == 1) return new PegCheckBox(at.x, at.y, TextById(TEXT_BLANK), id_, STYLE_TAB_STOP);
    if (row.list.caption != nullptr) {
        uint32_t style = ls | STYLE_COPY_TEXT | focusable;
        // A row with a length gets a fixed box with three cells added to the text: FieldLength()
        // of 10 at 6 pixels makes it 78 wide.
        if (row.length != 0)
            return new PegCheckBox(PegRectangle(at.x, at.y, at.x + (FieldLength() + 3) * w, at.y + 16),
                                   row.list.caption, id_, style);
        return new PegCheckBox(at.x, at.y, row.list.caption, id_, style);
    }
    if (LabelShown()) return new PegCheckBox(at.x, at.y, TextById(row.labelText), id_, focusable);
    return new PegCheckBox(at.x, at.y, TextById(TEXT_BLANK), id_, focusable);
}

PegThing* EditField::BuildCombo(PegPoint at) {
    const FieldDescriptor& row = *descriptor_;
    PegRectangle rect = SizedRect(ValueLeft(), at.y - 4);
    auto* combo = new PegComboBox(rect, id_, 2);
    UseFont(KIT_FONT_PROMPT, font_);
    // Owns the built list until the function returns, since languageIds points into it throughout
    // the loop.
    std::unique_ptr<uint16_t[]> languages;
    const uint16_t* languageIds = row.list.languageIds;
    if (row.dataType == VALUE_LANGUAGE_LIST && languageIds == nullptr) {
        languages = BuildLanguageList();
        languageIds = languages.get();
    }
    // The data type selects the list, and each sort of list has its own end mark. A missing list
    // gives an empty combo box, and entries past the limit are left out.
    for (int i = 0; i < COMBO_ENTRY_LIMIT; ++i) {
        const char16_t* text = nullptr;
        if (row.dataType == VALUE_TEXT) {
            if (row.list.texts == nullptr || row.list.texts[i] == nullptr) break;
            text = row.list.texts[i];
        } else if (row.dataType == VALUE_LANGUAGE_LIST) {
            if (languageIds == nullptr || languageIds[i] == LanguageListEnd) break;
            // Each name is fetched in the language belonging to its position, so a list supplied
            // by the row must keep the order LanguageFromListIndex expects.
            text = TextByIdInLanguage(static_cast<int16_t>(languageIds[i]), LanguageFromListIndex(i));
        } else {
            if (row.list.messageIds == nullptr || row.list.messageIds[i] == LIST_END) break;
            text = TextById(row.list.messageIds[i]);
        }
        // A missing text still adds an empty entry, so that the ids, COMBO_ENTRY_ID plus the
        // index, stay in step with the list.
        auto* entry =
            new PegPrompt(0, 0, text != nullptr ? text : u"", static_cast<uint16_t>(COMBO_ENTRY_ID + i), 0xa041, font_);
        combo->AddChildLast(entry, false);
    }
    combo->SetListScrollMode(1);
    return combo;
}

// Null is a normal outcome: closing a group or a box and adding box text change only shared state,
// and rows lacking what their kind needs build nothing.
PegThing* EditField::BuildWidget() {
    FieldDescriptor& row = *descriptor_;
    PegPoint at = CellOrigin();
    int w = CharWidth();
    int n = FieldLength();
    uint32_t vs = row.valueStyle;
    uint32_t ls = row.labelStyle & 0xFFFF;
    const char16_t* label = LabelShown() ? TextById(row.labelText) : nullptr;
    switch (row.kind) {
    case FIELD_LABEL: {
        if (row.labelText == NO_TEXT || n <= 0) return nullptr;
        PegPoint offset(0, 0);
        const char16_t* text = LabelText();
        FitLabel(&offset, 0, text);
        int top = at.y + offset.y;
        UseFont(KIT_FONT_PROMPT, LabelFont());
        auto* prompt = new PegPrompt(at.x, top, text, id_, vs | STYLE_COPY_TEXT, LabelFont());
        prompt->SetRect(PegRectangle(at.x, top, at.x + w * n - 1, prompt->Rect().bottom));
        return prompt;
    }
    case FIELD_TEXT: {
        // A value without a variable is built only for a non-zero option_. The prompt starts with
        // no text.
        if ((value_ == nullptr && option_ == 0) || n <= 0) return nullptr;
        int left = ValueLeft();
        UseFont(KIT_FONT_PROMPT, font_);
        auto* prompt = new PegPrompt(PegRectangle(left, at.y, left + w * n - 1, at.y + FontHeight(font_) - 1), nullptr,
                                     id_, vs | STYLE_COPY_TEXT, font_);
        // A framed value keeps its text clear of the frame: the frame goes round the text's rows
        // instead of through them ("STANDARD" read "STANNARN").
        if (int frame = prompt->ClientRect().top - prompt->Rect().top; frame > 0) {
            // With a frame of 2 pixels, an area 8 rows high grows to 12, which makes up for the
            // two rows lost at the top and at the bottom.
            const PegRectangle& r = prompt->Rect();
            prompt->SetRect(PegRectangle(r.left, r.top - frame, r.right, r.bottom + frame));
        }
        return prompt;
    }
    case FIELD_EDIT:
    case FIELD_PASSWORD: {
        if (n <= 0) return nullptr;
        int left = LabelShown() ? at.x + (LabelWidth() + 1) * w : at.x;
        // One cell wider than the text: 5 characters of 6 pixels make 36. The box starts 3 pixels
        // above the row and is 13 high, so the frame surrounds the text line.
        PegRectangle rect(left, at.y - 3, left + (n + 1) * w, at.y - 3 + 13);
        UseFont(KIT_FONT_EDIT, font_);
        PegEditField* entry = row.kind == FIELD_EDIT ? new PegEditField(rect, nullptr, id_, vs | STYLE_ENTRY, n)
                                                     : new PWString(rect, nullptr, id_, vs | STYLE_ENTRY, n, u'*');
        entry->SetSignals(ENTRY_SIGNALS);
        return entry;
    }
    case FIELD_COMBO:
        return BuildCombo(at);
    case FIELD_RADIO: {
        const char16_t* caption = row.list.caption != nullptr ? row.list.caption : TextById(row.labelText);
        uint32_t style = ls | STYLE_COPY_TEXT | STYLE_TAB_STOP;
        UseFont(KIT_FONT_RADIO_BUTTON, font_);
        if (row.length != 0)
            return new PegRadioButton(PegRectangle(at.x, at.y, at.x + (n + 3) * w, at.y + 16), caption, id_, style);
        int top = at.y;
        // Only cell positions are adjusted, by 2 pixels up or by 3 when the first font is taller
        // than 8; pixel positions are taken as given.
        if (!row.HasFlag(FLAG_PIXELS)) {
            top -= 2;
            if (FontTable[0].charHeight > 8) top -= 1;
        }
        return new PegRadioButton(at.x, top, caption, id_, style);
    }
    case FIELD_CHECK:
        return BuildCheckBox(at);
    case FIELD_GROUP: {
        // The row order matters: a VALUE_GROUP_BEGIN row opens a group, CreateWidget puts the
        // following widgets into it, and a group row of another data type closes it.
        if (row.dataType != VALUE_GROUP_BEGIN) {
            CurrentGroup = nullptr;
            return nullptr;
        }
        UseFont(KIT_FONT_GROUP, IsLatinScriptLanguage() ? KitDefaultFont(KIT_FONT_13) : font_);
        auto* group = new PegGroup(SizedRect(at.x, at.y), label, id_, STYLE_TAB_STOP);
        // The frame keeps its tab stop style but does not take the focus itself.
        group->ClearStatusBits(PSF_ACCEPTS_FOCUS);
        CurrentGroup = group;
        return group;
    }
    case FIELD_TEXT_BOX: {
        if (row.dataType == VALUE_NO_BOX) {
            CurrentTextBox = nullptr;
            return nullptr;
        }
        // Only a box with a variable behind it carries the field's id; one filled just by
        // FIELD_BOX_TEXT rows gets 0.
        bool named = row.valueAddress != nullptr || row.recordOffset != NO_RECORD_OFFSET;
        UseFont(KIT_FONT_TEXT_BOX, font_);
        auto* box =
            new PegEditBox(SizedRect(at.x, at.y), named ? id_ : 0, ls | STYLE_COPY_TEXT | 0x0400, nullptr, 1000);
        CurrentTextBox = box;
        return box;
    }
    case FIELD_BOX_TEXT:
        AddBoxText();
        return nullptr;
    case FIELD_TITLE: {
        if (row.dataType != VALUE_TEXT || label == nullptr) return nullptr;
        UseFont(KIT_FONT_TITLE, IsLatinScriptLanguage() ? KitDefaultFont(KIT_FONT_16) : font_);
        return new PegTitle(label, STYLE_COPY_TEXT, id_);
    }
    case FIELD_BUTTON:
    case FIELD_BUTTON_X:
    case FIELD_MULTILINE_BUTTON:
    case FIELD_BITMAP_BUTTON: {
        bool needsCommand = row.kind == FIELD_MULTILINE_BUTTON || row.kind == FIELD_BITMAP_BUTTON;
        if (needsCommand && row.dataType != VALUE_COMMAND) return nullptr;
        uint16_t id = FieldButtonId(row.dataType, id_);
        const char16_t* text = TextById(row.labelText);
        PegRectangle rect;
        if (row.min != 0 && row.max != 0) {
            // For pixel rows min and max are the right and bottom edges here, not a width and
            // height as in SizedRect. For cell rows they are a size: 2 rows give 8 * 2 + 2 = 18
            // pixels.
            if (row.HasFlag(FLAG_PIXELS))
                rect = PegRectangle(at.x, at.y, static_cast<int>(row.min), static_cast<int>(row.max));
            else
                rect = PegRectangle(at.x, at.y, at.x + static_cast<int>(w * row.min),
                                    at.y + static_cast<int>(8 * row.max) + 2);
        } else if (row.kind == FIELD_BITMAP_BUTTON && row.list.bitmap != nullptr) {
            rect = PegRectangle(at.x, at.y, at.x + row.list.bitmap->width + 5, at.y + row.list.bitmap->height + 5);
        } else {
            rect = ButtonFromText(at.x, at.y, text, font_);
        }
        UseFont(KIT_FONT_TEXT_BUTTON, font_);
        // The separator must be the one ButtonFromText counts lines by, or the rectangle would not
        // fit the caption.
        if (row.kind == FIELD_MULTILINE_BUTTON) return new PegMLTextButton(rect, text, u'|', id, STYLE_BUTTON);
        if (row.kind == FIELD_BITMAP_BUTTON) return new PegBitmapButton(rect, row.list.bitmap, id, STYLE_BUTTON);
        return new PegTextButton(rect, text, id, STYLE_BUTTON);
    }
    case FIELD_CURVE:
    case FIELD_CURVE_ALT:
        return BuildCurveChart(at);
    case FIELD_LJ_GRAPH:
        return BuildLeveyJenningsChart(at);
    default:
        return nullptr;
    }
}

// Appends to the box opened last, so the FIELD_TEXT_BOX row has to come first; without an open box
// the text is dropped. A text at valueAddress takes precedence over the label.
void EditField::AddBoxText() {
    const FieldDescriptor& row = *descriptor_;
    if (CurrentTextBox == nullptr) return;
    const char16_t* text = nullptr;
    if (row.valueAddress != nullptr) text = static_cast<const char16_t*>(row.valueAddress);
    else if (LabelShown()) text = TextById(row.labelText);
    if (text == nullptr) return;
    // The line break goes in before each text but the first, so the box neither starts nor ends
    // with an empty line of its own making.
    if (!CurrentTextBox->TextString().empty()) CurrentTextBox->InsertChar(13);
    CurrentTextBox->AppendText(text, true);
    // The font is set on the box as a whole, so the row added last decides it.
    CurrentTextBox->SetFont(font_);
}

PegThing* EditField::CreateWidget() {
    // A field whose font is missing builds nothing; the shared table is left as it is.
    if (descriptor_ == nullptr || font_ == nullptr) return nullptr;
    PegThing* widget = BuildWidget();
    if (widget == nullptr) return nullptr;
    // Kept even when the widget goes into a group, because the caller then receives null and could
    // not reach it otherwise.
    widget_ = widget;
    ApplyColors(descriptor_->valueColors, widget);
    uint8_t kind = descriptor_->kind;
    // Null tells the caller that there is nothing left to add: the widget already belongs to the
    // open group. Group frames themselves go back to the caller, so one group is never nested in
    // another.
    if (kind != FIELD_GROUP && kind != FIELD_RESERVED_5A && CurrentGroup != nullptr) {
        CurrentGroup->AddChild(widget, false);
        return nullptr;
    }
    return widget;
}
