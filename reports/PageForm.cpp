#include "reports/PageForm.h"

#include "forms/EditField.h"
#include "forms/FormFactory.h"

PageForm::PageForm(const PegRectangle& rect, FieldDescriptor* table, void* record)
    : PegWindow(rect, FF_NONE), table_(table), record_(record) {
  ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
  if (table_ == nullptr) return;
  // A group or text box left by another form must not receive this page's widgets.
  ResetFormFactory();
  uint32_t stack[CONDITION_DEPTH] = {};
  uint16_t depth = 0;
  for (int32_t i = 0; !table_[i].IsTerminator(); ++i) {
    FieldDescriptor& row = table_[i];
    auto id = static_cast<uint16_t>(i + 1);
    void* variable = FieldVariable(row, record_);
    uint32_t skip = 0;
    EditField(&row, id, variable).UpdateConditions(&skip, &depth, stack);
    if (skip != 0 || row.kind == FIELD_CONDITION) continue;
    if (PegThing* label = EditField(&row, id, variable).CreateLabel()) AddChildLast(label, false);
    EditField field(&row, id, variable);
    PegThing* widget = field.CreateWidget();
    if (widget != nullptr) AddChildLast(widget, false);
    // A widget put into a group box comes back null but is refreshed all the same.
    if (field.Widget() != nullptr) {
      EditField shown(&row, variable, field.Widget());
      shown.Refresh();
    }
  }
  ResetFormFactory();
}

PageForm::~PageForm() = default;
