#pragma once
// A descriptor table of one window's own. A screen that changes a row of its table at run time
// (a variable's address, a text, a range, a flag, the shown bit of a conditional row) builds its
// form over such a copy, so the module's table is never written and every instance of the
// screen starts from the same rows. The copy must outlive the form built over it.

#include <cstddef>
#include <vector>

#include "forms/FieldDescriptor.h"

class FieldTableCopy {
public:
    FieldTableCopy() = default;
    // The rows of table up to and including its terminator.
    explicit FieldTableCopy(const FieldDescriptor* table) { Assign(table); }
    template <std::size_t N>
    explicit FieldTableCopy(const FieldDescriptor (&table)[N]) : rows_(table, table + N) {}

    void Assign(const FieldDescriptor* table) {
        rows_.clear();
        if (!table) return;
        std::size_t n = 0;
        while (!table[n].IsTerminator()) ++n;
        rows_.assign(table, table + n + 1);
    }

    // The copy to build the form over; null when nothing was copied.
    FieldDescriptor* Rows() { return rows_.empty() ? nullptr : rows_.data(); }
    // Row index of the copy (the form's field index + 1 is its control id).
    FieldDescriptor& Row(std::size_t index) { return rows_.at(index); }
    // Rows before the terminator.
    std::size_t Count() const { return rows_.empty() ? 0 : rows_.size() - 1; }

private:
    std::vector<FieldDescriptor> rows_;
};
