#include "forms/FieldValues.h"

#include <cstring>
#include <string>

#include "forms/BoundValue.h"
#include "forms/EditField.h"
#include "forms/PWString.h"
#include "forms/ResultTexts.h"
#include "kit/PegCheckBox.h"
#include "kit/PegComboBox.h"
#include "kit/PegControlTypes.h"
#include "kit/PegEditBox.h"
#include "kit/PegEditField.h"
#include "kit/PegMultiLineChart.h"
#include "kit/PegPrompt.h"
#include "kit/PegRadioButton.h"

void FieldValue::MarkChanged(EditField& field, bool changed) { field.changed_ = changed; }

void FieldValue::RefuseEntry(EditField& field) {
    field.valid_ = false;
    field.BuildRangeError();
}

namespace {

// A one-line entry: it shows the formatted variable and gives back the text typed into it.
class EntryValue : public FieldValue {
public:
    void Refresh(EditField& field, PegThing& widget) const override {
        field.FormatValue();
        if (field.Text() != nullptr) static_cast<PegEditField&>(widget).SetText(field.Text());
    }
    void ReadBack(EditField& field, PegThing& widget) const override { field.ReadBackEntry(EntryText(widget)); }
    void Validate(EditField& field, PegThing& widget) const override { field.ValidateEntry(EntryText(widget)); }

protected:
    virtual const char16_t* EntryText(PegThing& widget) const { return static_cast<PegEditField&>(widget).Text(); }
};

// A masked entry gives back its hidden text, not the mask it shows; an emptied field stores an
// empty text, so the user's erasure is kept.
class MaskedEntryValue : public EntryValue {
public:
    void ReadBack(EditField& field, PegThing& widget) const override {
        const char16_t* text = EntryText(widget);
        field.ReadBackEntry(text != nullptr ? text : u"");
    }

protected:
    const char16_t* EntryText(PegThing& widget) const override { return static_cast<PWString&>(widget).Text(); }
};

// A static text showing the formatted variable.
class PromptValue : public FieldValue {
public:
    void Refresh(EditField& field, PegThing& widget) const override {
        auto& prompt = static_cast<PegPrompt&>(widget);
        // A combo's entries are static texts; they show their list texts, not the variable.
        if (prompt.Parent() != nullptr && prompt.Parent()->Type() == TYPE_COMBO_BOX) return;
        field.FormatValue();
        // A value shown as it was is left alone: only what changed is repainted.
        if (field.Text() != nullptr) prompt.ShowText(field.TextView(), field.Font());
    }
    bool Notes() const override { return true; }
    void Note(const PegThing& widget, FieldShow& show) const override {
        show.revision = static_cast<const PegPrompt&>(widget).TextRevision();
    }
    bool StillShows(const PegThing& widget, const FieldShow& show) const override {
        return static_cast<const PegPrompt&>(widget).TextRevision() == show.revision;
    }
};

// A check box over a 32-bit flag.
class CheckValue : public FieldValue {
public:
    void Refresh(EditField& field, PegThing& widget) const override {
        if (field.Value() != nullptr)
            static_cast<PegCheckBox&>(widget).SetChecked(ReadBound<uint32_t>(field.Value()) != 0);
    }
    void ReadBack(EditField& field, PegThing& widget) const override {
        if (field.Value() != nullptr)
            WriteBound<uint32_t>(field.Value(), static_cast<PegCheckBox&>(widget).IsChecked() ? 1u : 0u);
    }
    void Validate(EditField& field, PegThing& widget) const override {
        if (field.Value() == nullptr) return;
        MarkChanged(field,
                    (static_cast<PegCheckBox&>(widget).IsChecked() ? 1u : 0u) != ReadBound<uint32_t>(field.Value()));
    }
};

// A radio button over a 32-bit flag; with FLAG_TEXT_LIST its caption is an edited text as well.
class RadioValue : public FieldValue {
public:
    void Refresh(EditField& field, PegThing& widget) const override {
        auto& radio = static_cast<PegRadioButton&>(widget);
        const FieldDescriptor& row = *field.Descriptor();
        if (field.Value() != nullptr) radio.SetSelected(ReadBound<uint32_t>(field.Value()) != 0);
        if (row.HasFlag(FLAG_TEXT_LIST) && row.list.caption != nullptr) {
            radio.SetText(row.list.caption);
            radio.Invalidate();
        }
    }
    // An edited caption is shown again from its row.
    bool RefreshesWithoutVariable() const override { return true; }
    void ReadBack(EditField& field, PegThing& widget) const override {
        auto& radio = static_cast<PegRadioButton&>(widget);
        FieldDescriptor& row = *field.Descriptor();
        if (field.Value() != nullptr) WriteBound<uint32_t>(field.Value(), radio.IsSelected() ? 1u : 0u);
        if (row.HasFlag(FLAG_TEXT_LIST) && row.list.caption != nullptr && radio.Text() != nullptr) {
            std::size_t cells = CaptionCells(row.list, field.FieldLength());
            const char16_t* caption = radio.Text();
            std::size_t i = 0;
            for (; i + 1 < cells && caption[i] != 0; ++i) row.list.caption[i] = caption[i];
            row.list.caption[i] = 0;
        }
    }
    void Validate(EditField& field, PegThing& widget) const override {
        auto& radio = static_cast<PegRadioButton&>(widget);
        const FieldDescriptor& row = *field.Descriptor();
        if (row.HasFlag(FLAG_TEXT_LIST) && row.list.caption != nullptr) {
            const char16_t* caption = radio.Text();
            MarkChanged(field, caption == nullptr || std::u16string(caption) != std::u16string(row.list.caption));
            if (row.HasFlag(FLAG_NOT_EMPTY) && IsBlankText(radio.Text(), INT32_MAX) == 1) RefuseEntry(field);
        } else if (field.Value() != nullptr) {
            MarkChanged(field, (radio.IsSelected() ? 1u : 0u) != ReadBound<uint32_t>(field.Value()));
        }
    }

private:
    // The cells of the caption buffer: its declared size, else what it holds now, so a caption
    // of unknown size never grows past its buffer.
    static std::size_t CaptionCells(const FieldList& list, int fieldLength) {
        if (list.captionSize > 0) return list.captionSize;
        std::size_t held = 0;
        while (list.caption[held] != 0) ++held;
        std::size_t byLength = fieldLength > 0 ? static_cast<std::size_t>(fieldLength) + 1 : 0;
        return held + 1 > byLength ? held + 1 : byLength;
    }
};

// A combo box over an 8-bit index.
class ComboValue : public FieldValue {
public:
    void Refresh(EditField& field, PegThing& widget) const override {
        auto& combo = static_cast<PegComboBox&>(widget);
        // An index beyond the entries (a corrupted setup) selects nothing rather than indexing.
        if (field.Value() != nullptr) {
            int index = ReadBound<uint8_t>(field.Value());
            if (index < combo.ItemCount()) combo.SelectIndex(index);
        }
    }
    void ReadBack(EditField& field, PegThing& widget) const override {
        int index = static_cast<PegComboBox&>(widget).SelectedIndex();
        if (field.Value() != nullptr && index >= 0 && index <= 0xFF)
            WriteBound<uint8_t>(field.Value(), static_cast<uint8_t>(index));
    }
    void Validate(EditField& field, PegThing& widget) const override {
        int index = static_cast<PegComboBox&>(widget).SelectedIndex();
        if (field.Value() != nullptr && index >= 0) MarkChanged(field, index != ReadBound<uint8_t>(field.Value()));
    }
};

// A curve or Levey-Jennings chart, drawn afresh from its variable.
class ChartValue : public FieldValue {
public:
    void Refresh(EditField& field, PegThing&) const override { field.FillChart(); }
    bool Notes() const override { return true; }
    void Note(const PegThing& widget, FieldShow& show) const override {
        show.revision = static_cast<const PegMultiLineChart&>(widget).Revision();
    }
    bool StillShows(const PegThing& widget, const FieldShow& show) const override {
        return static_cast<const PegMultiLineChart&>(widget).Revision() == show.revision;
    }
};

// A text box over a text of its own address.
class EditBoxValue : public FieldValue {
public:
    void Refresh(EditField& field, PegThing& widget) const override {
        const FieldDescriptor& row = *field.Descriptor();
        if (row.valueAddress != nullptr)
            static_cast<PegEditBox&>(widget).Rewind(static_cast<const char16_t*>(row.valueAddress));
    }
};

// The adapters hold nothing; made before the program starts, they are reached without a guard.
constinit const EntryValue entry;
constinit const MaskedEntryValue masked;
constinit const PromptValue prompt;
constinit const CheckValue check;
constinit const RadioValue radio;
constinit const ComboValue combo;
constinit const ChartValue chart;
constinit const EditBoxValue editBox;

}  // namespace

const FieldValue* FieldValueOf(const PegThing* widget) {
    if (widget == nullptr) return nullptr;
    switch (widget->Type()) {
    case TYPE_MASKED_FIELD:
        return &masked;
    case TYPE_EDIT_FIELD:
        return &entry;
    case TYPE_PROMPT:
        return &prompt;
    case TYPE_CHECK_BOX:
        return &check;
    case TYPE_RADIO_BUTTON:
        return &radio;
    case TYPE_COMBO_BOX:
        return &combo;
    case TYPE_MULTI_LINE_CHART:
        return &chart;
    case TYPE_EDIT_BOX:
        return &editBox;
    default:
        return nullptr;
    }
}

void FieldMemo::KeepAnew(const EditField& field, const FieldValue& adapter) {
    widget_ = nullptr;
    const FieldDescriptor* row = field.Descriptor();
    if (!adapter.Notes() || row == nullptr || field.Widget() == nullptr || field.Value() == nullptr) return;
    const FieldInputs inputs = field.Inputs();
    if (inputs.size == 0) return;
    value_ = &adapter;
    key_ = FieldTextKey::Of(*row);
    inputsFollowKey_ = EditField::InputsFollowKey(*row);
    offset_ = inputs.offset;
    size_ = inputs.size;
    StoreInputs(static_cast<const uint8_t*>(field.Value()) + offset_);
    adapter.Note(*field.Widget(), show_);
    widget_ = field.Widget();
}
