#pragma once
// The form of a printed page: every row of a layout built over the printed record, with the
// record's values shown at once. A page is only drawn, never edited.

#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class PageForm : public PegWindow {
public:
  // The table is not owned and must be ended by its terminator; the form covers rect.
  PageForm(const PegRectangle& rect, FieldDescriptor* table, void* record);
  ~PageForm() override;

  FieldDescriptor* Table() const { return table_; }
  void* Record() const { return record_; }

private:
  FieldDescriptor* table_;
  void* record_;
};
