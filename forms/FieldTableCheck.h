#pragma once
// The check of a descriptor table against the record it is bound to. It refuses what would make
// a form read or write outside its variables or its own stacks: offsets and sizes beyond the
// record, unbalanced or too deep condition blocks, formats that do not fit their data type,
// parameter indices beyond their tables and a missing or doubled terminator.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/FieldDescriptor.h"

struct FieldTableProblem {
    int row = -1;  // position of the row from 0; -1 for the table as a whole
    std::string reason;
};

// Checks rows table[0] .. table[rowCount - 1]; the terminator must be the last of them.
// recordSize 0: the table binds no record, so a row with an offset is refused.
std::vector<FieldTableProblem> CheckFieldTable(const FieldDescriptor* table, std::size_t rowCount,
                                               std::size_t recordSize);

template <std::size_t N>
std::vector<FieldTableProblem> CheckFieldTable(const FieldDescriptor (&table)[N], std::size_t recordSize) {
    return CheckFieldTable(table, N, recordSize);
}

// The bytes a row's variable needs, from its kind, data type and length; 0 when it needs none.
std::size_t FieldVariableSize(const FieldDescriptor& row);

// Whether the conversion of a format fits the data type of its row.
bool FormatFitsDataType(const char* format, uint8_t dataType);

// Every table of the program registers itself once, by a static FieldTableRegistration next to the
// table, so one test and the debug start-up can check them all.
struct RegisteredFieldTable {
    const char* name;
    const FieldDescriptor* table;
    std::size_t rowCount;
    std::size_t recordSize;
};

// The registered tables in the order of registration; a table built on first use is built here.
const std::vector<RegisteredFieldTable>& RegisteredFieldTables();

// Adds a table from code run after start-up.
void RegisterFieldTable(const RegisteredFieldTable& entry);

// The function that builds a table on its first use and gives its rows, the terminator included.
using FieldTableRows = std::vector<FieldDescriptor>& (*)();

// A registration only links itself into the list: the start-up allocates and builds nothing for
// it, and a table built on first use is built when the list is read.
class FieldTableRegistration {
public:
    template <std::size_t N>
    FieldTableRegistration(const char* name, const FieldDescriptor (&table)[N], std::size_t recordSize)
        : entry_{name, table, N, recordSize} {
        Link();
    }
    FieldTableRegistration(const char* name, FieldTableRows rows, std::size_t recordSize)
        : entry_{name, nullptr, 0, recordSize}, rows_(rows) {
        Link();
    }
    FieldTableRegistration(const FieldTableRegistration&) = delete;
    FieldTableRegistration& operator=(const FieldTableRegistration&) = delete;

    // The table's entry, its rows built if they are built on first use.
    RegisteredFieldTable Entry() const;
    const FieldTableRegistration* Previous() const { return previous_; }

private:
    void Link();

    RegisteredFieldTable entry_;
    FieldTableRows rows_ = nullptr;
    const FieldTableRegistration* previous_ = nullptr;
};

// The problems of every registered table, each reason prefixed with the table's name.
std::vector<FieldTableProblem> CheckAllFieldTables();

// Stops a debug build at start-up on the first faulty table; release builds do nothing.
void AssertFieldTablesAtStartup();
