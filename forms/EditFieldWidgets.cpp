// Moving values between a field's variable and its widget, through the adapter of the widget's
// kind (forms/FieldValues.h).

#include "forms/EditField.h"
#include "forms/FieldValues.h"
#include "kit/PegThing.h"

void EditField::Refresh() {
    if (const FieldValue* value = FieldValueOf(widget_)) {
        Refresh(*value);
    } else {
        Reset();
    }
}

void EditField::Refresh(const FieldValue& adapter) {
    Reset();
    // Reset has already run, so a field without a row, or whose widget has id 0, ends up reset and
    // its adapter is not asked.
    if (widget_ == nullptr || widget_->Id() == 0 || descriptor_ == nullptr) return;
    adapter.Refresh(*this, *widget_);
}

void EditField::ReadBack() {
    if (widget_ == nullptr || descriptor_ == nullptr) return;
    if (const FieldValue* value = FieldValueOf(widget_)) value->ReadBack(*this, *widget_);
}

void EditField::Validate() {
    // The results are cleared before the null tests, so a field lacking its widget, row or adapter
    // counts as valid and unchanged.
    changed_ = false;
    valid_ = true;
    hasError_ = false;
    errorText_.clear();
    if (widget_ == nullptr || descriptor_ == nullptr) return;
    if (const FieldValue* value = FieldValueOf(widget_)) value->Validate(*this, *widget_);
}
