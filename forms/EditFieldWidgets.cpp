// Moving values between a field's variable and its widget, by the widget's class.

#include "forms/BoundValue.h"
#include "forms/EditField.h"
#include "forms/PWString.h"
#include "forms/ResultTexts.h"
#include "kit/PegCheckBox.h"
#include "kit/PegComboBox.h"
#include "kit/PegEditBox.h"
#include "kit/PegEditField.h"
#include "kit/PegMultiLineChart.h"
#include "kit/PegPrompt.h"
#include "kit/PegRadioButton.h"

namespace {

// The cells of a radio button's caption buffer: its declared size, else what it holds now, so
// a caption of unknown size never grows past its buffer.
std::size_t CaptionCells(const FieldList& list, int fieldLength) {
    if (list.captionSize > 0) return list.captionSize;
    std::size_t held = 0;
    while (list.caption[held] != 0) ++held;
    std::size_t byLength = fieldLength > 0 ? static_cast<std::size_t>(fieldLength) + 1 : 0;
    return held + 1 > byLength ? held + 1 : byLength;
}

bool CaptionDiffers(const PegRadioButton& button, const char16_t* buffer) {
    const char16_t* caption = button.Text();
    if (caption == nullptr) return true;
    return std::u16string(caption) != std::u16string(buffer);
}

}  // namespace

void EditField::Refresh() {
    Reset();
    if (widget_ == nullptr || widget_->Id() == 0 || descriptor_ == nullptr) return;
    FieldDescriptor& row = *descriptor_;
    if (auto* masked = dynamic_cast<PWString*>(widget_)) {
        FormatValue();
        if (Text() != nullptr) masked->SetText(Text());
    } else if (auto* entry = dynamic_cast<PegEditField*>(widget_)) {
        FormatValue();
        if (Text() != nullptr) entry->SetText(Text());
    } else if (auto* prompt = dynamic_cast<PegPrompt*>(widget_)) {
        // A combo's entries are static texts; they show their list texts, not the variable.
        if (dynamic_cast<PegComboBox*>(prompt->Parent()) != nullptr) return;
        FormatValue();
        // A value shown as it was is left alone: only what changed is repainted.
        if (Text() != nullptr) {
            if (prompt->Text() == nullptr || prompt->TextString() != Text()) prompt->SetText(Text());
            if (prompt->Font() != font_) prompt->SetFont(font_);
        }
    } else if (auto* check = dynamic_cast<PegCheckBox*>(widget_)) {
        if (value_ != nullptr) check->SetChecked(ReadBound<uint32_t>(value_) != 0);
    } else if (auto* radio = dynamic_cast<PegRadioButton*>(widget_)) {
        if (value_ != nullptr) radio->SetSelected(ReadBound<uint32_t>(value_) != 0);
        if (row.HasFlag(FLAG_TEXT_LIST) && row.list.caption != nullptr) {
            radio->SetText(row.list.caption);
            radio->Invalidate();
        }
    } else if (auto* combo = dynamic_cast<PegComboBox*>(widget_)) {
        // An index beyond the entries (a corrupted setup) selects nothing rather than indexing.
        if (value_ != nullptr) {
            int index = ReadBound<uint8_t>(value_);
            if (index < combo->ItemCount()) combo->SelectIndex(index);
        }
    } else if (dynamic_cast<PegMultiLineChart*>(widget_) != nullptr) {
        FillChart();
    } else if (auto* box = dynamic_cast<PegEditBox*>(widget_)) {
        if (row.valueAddress != nullptr) box->Rewind(static_cast<const char16_t*>(row.valueAddress));
    }
}

void EditField::ReadBack() {
    if (widget_ == nullptr || descriptor_ == nullptr) return;
    FieldDescriptor& row = *descriptor_;
    if (auto* radio = dynamic_cast<PegRadioButton*>(widget_)) {
        if (value_ != nullptr) WriteBound<uint32_t>(value_, radio->IsSelected() ? 1u : 0u);
        if (row.HasFlag(FLAG_TEXT_LIST) && row.list.caption != nullptr && radio->Text() != nullptr) {
            std::size_t cells = CaptionCells(row.list, FieldLength());
            const char16_t* caption = radio->Text();
            std::size_t i = 0;
            for (; i + 1 < cells && caption[i] != 0; ++i) row.list.caption[i] = caption[i];
            row.list.caption[i] = 0;
        }
    } else if (auto* check = dynamic_cast<PegCheckBox*>(widget_)) {
        if (value_ != nullptr) WriteBound<uint32_t>(value_, check->IsChecked() ? 1u : 0u);
    } else if (auto* combo = dynamic_cast<PegComboBox*>(widget_)) {
        int index = combo->SelectedIndex();
        if (value_ != nullptr && index >= 0 && index <= 0xFF) WriteBound<uint8_t>(value_, static_cast<uint8_t>(index));
    } else if (auto* masked = dynamic_cast<PWString*>(widget_)) {
        // An emptied masked field stores an empty text: the user's erasure is kept.
        ReadBackEntry(masked->Text() != nullptr ? masked->Text() : u"");
    } else if (auto* entry = dynamic_cast<PegEditField*>(widget_)) {
        ReadBackEntry(entry->Text());
    }
}

void EditField::Validate() {
    changed_ = false;
    valid_ = true;
    hasError_ = false;
    errorText_.clear();
    if (widget_ == nullptr || descriptor_ == nullptr) return;
    FieldDescriptor& row = *descriptor_;
    if (auto* radio = dynamic_cast<PegRadioButton*>(widget_)) {
        if (row.HasFlag(FLAG_TEXT_LIST) && row.list.caption != nullptr) {
            changed_ = CaptionDiffers(*radio, row.list.caption);
            if (row.HasFlag(FLAG_NOT_EMPTY) && IsBlankText(radio->Text(), INT32_MAX) == 1) {
                valid_ = false;
                BuildRangeError();
            }
        } else if (value_ != nullptr) {
            changed_ = (radio->IsSelected() ? 1u : 0u) != ReadBound<uint32_t>(value_);
        }
    } else if (auto* check = dynamic_cast<PegCheckBox*>(widget_)) {
        if (value_ != nullptr) changed_ = (check->IsChecked() ? 1u : 0u) != ReadBound<uint32_t>(value_);
    } else if (auto* combo = dynamic_cast<PegComboBox*>(widget_)) {
        int index = combo->SelectedIndex();
        if (value_ != nullptr && index >= 0) changed_ = index != ReadBound<uint8_t>(value_);
    } else if (auto* masked = dynamic_cast<PWString*>(widget_)) {
        ValidateEntry(masked->Text());
    } else if (auto* entry = dynamic_cast<PegEditField*>(widget_)) {
        ValidateEntry(entry->Text());
    }
}
