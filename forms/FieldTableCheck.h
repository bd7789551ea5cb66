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

// Every table of the program registers itself once, so one test and the debug start-up can check
// them all.
struct RegisteredFieldTable {
    const char* name;
    const FieldDescriptor* table;
    std::size_t rowCount;
    std::size_t recordSize;
};

const std::vector<RegisteredFieldTable>& RegisteredFieldTables();

// Adds a table; done by a static FieldTableRegistration next to the table.
void RegisterFieldTable(const RegisteredFieldTable& entry);
// Adds a table built on its first use by the function that builds it and gives its rows (the
// terminator included): the list calls it when it is read, so the start-up builds nothing.
using FieldTableRows = std::vector<FieldDescriptor>& (*)();
void RegisterFieldTable(const char* name, FieldTableRows rows, std::size_t recordSize);

struct FieldTableRegistration {
    template <std::size_t N>
    FieldTableRegistration(const char* name, const FieldDescriptor (&table)[N], std::size_t recordSize) {
        RegisterFieldTable({name, table, N, recordSize});
    }
    FieldTableRegistration(const char* name, FieldTableRows rows, std::size_t recordSize) {
        RegisterFieldTable(name, rows, recordSize);
    }
};

// The problems of every registered table, each reason prefixed with the table's name.
std::vector<FieldTableProblem> CheckAllFieldTables();

// Stops a debug build at start-up on the first faulty table; release builds do nothing.
void AssertFieldTablesAtStartup();
