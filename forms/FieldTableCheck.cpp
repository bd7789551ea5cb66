/*
 * Checks descriptor tables row by row and keeps the list of tables to check. Registrations chain
 * themselves through LastRegistration during static initialisation, while tables added from code
 * go into a vector; RegisteredFieldTables merges both into one cached list. CheckAllFieldTables
 * runs CheckFieldTable over that list, which sizes each row's variable with FieldVariableSize and
 * compares it with the record. AssertFieldTablesAtStartup turns a non-empty result into a failed
 * assertion, so it covers the tables registered by the time it is called.
 */
#include "forms/FieldTableCheck.h"

#include <cassert>
#include <cstring>

#include "data/ParameterTables.h"

namespace {

// The static registrations, the last one made first. Both are constant-initialised, so a
// registration made by any static initializer finds them ready.
const FieldTableRegistration* LastRegistration = nullptr;
// Counts the links of the chain, so the merged list can be sized before the chain is walked and a
// new registration shows as a changed total.
std::size_t RegistrationCount = 0;

// The tables added from code after start-up.
std::vector<RegisteredFieldTable>& AddedTables() {
    // Built on first call, so a table can be added without depending on the order of static
    // initialisation between modules.
    static std::vector<RegisteredFieldTable> tables;
    return tables;
}

bool IsPrintedThroughFormat(uint8_t type) {
    return type == VALUE_INT32 || type == VALUE_FLOAT || type == VALUE_UINT16 || type == VALUE_UINT16_SHOW ||
           type == VALUE_UINT8;
}

bool IsEntryKind(uint8_t kind) { return kind == FIELD_EDIT || kind == FIELD_PASSWORD; }

// Characters, not bytes: a length set in the row wins over the one in its format.
std::size_t TextLength(const FieldDescriptor& row) {
    std::size_t n = row.length > 0 ? row.length : static_cast<std::size_t>(FieldFormatLength(row.format));
    return n;
}

}  // namespace

// Formats are written without a percent sign: flags, width, precision and size letters are
// skipped, then exactly one conversion letter must remain. In "-9d" the scan skips '-' and '9' and
// stops at 'd', which fits the integer types but not VALUE_FLOAT. An empty format is refused.
bool FormatFitsDataType(const char* format, uint8_t dataType) {
    if (format == nullptr) return false;
    const char* p = format;
    while (*p == '-' || *p == '0' || *p == '+' || *p == ' ') ++p;
    while ((*p >= '0' && *p <= '9') || *p == '.') ++p;
    while (*p == 'l' || *p == 'h') ++p;
    char letter = *p;
    if (letter == 0 || p[1] != 0) return false;
    switch (dataType) {
    case VALUE_INT32:
    case VALUE_UINT16:
    case VALUE_UINT16_SHOW:
    case VALUE_UINT8:
        return letter == 'd' || letter == 'i' || letter == 'u';
    case VALUE_FLOAT:
        return letter == 'f';
    case VALUE_STRING:
    case VALUE_TEXT:
        return letter == 's';
    default:
        return true;
    }
}

// For the kinds with a fixed variable the data type does not count towards the size, or only picks
// a variant; the text and entry kinds go on to the second switch.
std::size_t FieldVariableSize(const FieldDescriptor& row) {
    switch (row.kind) {
    case FIELD_RADIO:
    case FIELD_CHECK:
        return 4;
    case FIELD_COMBO:
        return 1;
    case FIELD_CONDITION:
        // A closing row reads no variable, hence 0.
        return row.dataType == VALUE_IF_SET ? 4 : (row.dataType == VALUE_IF_EQUAL ? 1 : 0);
    case FIELD_LJ_GRAPH:
        return sizeof(QcFile);
    case FIELD_CURVE:
    case FIELD_CURVE_ALT:
        return 128 + CurveThresholdCount(row.dataType);
    case FIELD_TEXT_BOX:
    case FIELD_BOX_TEXT:
        return row.valueAddress != nullptr ? 2 : 0;
    case FIELD_NONE:
    case FIELD_TEXT:
    case FIELD_EDIT:
    case FIELD_PASSWORD:
        break;
    default:
        return 0;
    }
    switch (row.dataType) {
    case VALUE_STRING:
        return TextLength(row) + (IsEntryKind(row.kind) ? 1 : 0);
    case VALUE_TEXT:
        // Two bytes per character, and an entry also needs room for the terminating zero: with
        // length 20 an edited text takes 2 * 21 = 42 bytes, a shown one 40.
        return 2 * (TextLength(row) + (IsEntryKind(row.kind) ? 1 : 0));
    default:
        return FixedValueSize(row.dataType);
    }
}

// Problems are collected rather than ending the check at the first, so one row can be reported
// several times.
std::vector<FieldTableProblem> CheckFieldTable(const FieldDescriptor* table, std::size_t rowCount,
                                               std::size_t recordSize) {
    std::vector<FieldTableProblem> problems;
    auto refuse = [&](int row, const char* reason) { problems.push_back({row, reason}); };
    if (table == nullptr || rowCount == 0) {
        refuse(-1, "the table has no rows");
        return problems;
    }
    int depth = 0;
    int groups = 0;
    for (std::size_t i = 0; i < rowCount; ++i) {
        const FieldDescriptor& row = table[i];
        int at = static_cast<int>(i);
        bool last = i + 1 == rowCount;
        // Refuses both mismatches at once. A terminator found too early is passed over, so the
        // rows behind it are still checked.
        if (row.IsTerminator() != last) {
            refuse(at, last ? "the last row is not the terminator" : "a terminator before the last row");
            continue;
        }
        if (row.IsTerminator()) break;
        if (row.recordOffset < NO_RECORD_OFFSET) refuse(at, "a negative record offset");
        std::size_t size = FieldVariableSize(row);
        if (row.valueAddress == nullptr && row.recordOffset >= 0) {
            std::size_t offset = static_cast<std::size_t>(row.recordOffset);
            // A row that needs no bytes must still point inside the record. With recordSize 0 even
            // offset 0 is refused, as 0 + 1 > 0.
            std::size_t needed = size > 0 ? size : 1;
            if (offset + needed > recordSize) refuse(at, "the variable does not fit the record");
            if (row.bindSize > 0 && offset + row.bindSize > recordSize)
                refuse(at, "the member does not fit the record");
        }
        // The curve view takes its threshold bytes after the member, so only a curve may need more.
        bool curve = row.kind == FIELD_CURVE || row.kind == FIELD_CURVE_ALT;
        if (row.bindSize > 0 && size > row.bindSize && !curve) refuse(at, "the variable is larger than its member");
        bool hasVariable = row.valueAddress != nullptr || row.recordOffset >= 0;
        // Check boxes, radio buttons, combos and conditions read a flag or an index rather than
        // print a number, so their format is not examined.
        if (hasVariable && IsPrintedThroughFormat(row.dataType) && row.kind != FIELD_COMBO && row.kind != FIELD_RADIO &&
            row.kind != FIELD_CHECK && row.kind != FIELD_CONDITION) {
            if (!FormatFitsDataType(row.format, row.dataType)) refuse(at, "the format does not fit the data type");
        }
        // A length in the row does not replace the format here: an edited text is refused without
        // a width in its format, even when row.length is set.
        if (IsEntryKind(row.kind) && (row.dataType == VALUE_STRING || row.dataType == VALUE_TEXT)) {
            if (!FormatFitsDataType(row.format, row.dataType) || FieldFormatLength(row.format) == 0)
                refuse(at, "an edited text needs a format with its length");
        }
        // The range test relies on the date and time types standing together in the enumeration,
        // from VALUE_DAY_MONTH to VALUE_MONTH_DAY.
        if (IsEntryKind(row.kind) &&
            ((row.dataType >= VALUE_DAY_MONTH && row.dataType <= VALUE_MONTH_DAY) || row.dataType == VALUE_UINT16_SHOW))
            refuse(at, "a date, time or shown-only value cannot be edited");
        uint8_t type = row.dataType;
        if ((type == VALUE_RESULT || type == VALUE_PARAM || type == VALUE_UNIT_NAME) && row.kind != FIELD_LJ_GRAPH &&
            row.command >= PARAMETER_LIMIT)
            refuse(at, "a parameter index beyond the parameter table");
        // A Levey-Jennings row carries its parameter index in dataType, not in command.
        if (row.kind == FIELD_LJ_GRAPH && row.dataType >= PARAMETER_LIMIT)
            refuse(at, "a parameter index beyond the parameter table");
        if (row.kind == FIELD_CONDITION) {
            if (type == VALUE_IF_SET || type == VALUE_IF_EQUAL) {
                // The depth grows even when the block is refused, so its closing row still finds a
                // match.
                if (++depth > CONDITION_DEPTH) refuse(at, "condition blocks nested too deep");
            } else if (--depth < 0) {
                refuse(at, "a closing condition row without its block");
                // Back to zero, so one stray closing row does not upset the balance of the blocks
                // after it.
                depth = 0;
            }
        }
        if (row.kind == FIELD_GROUP) {
            if (type == VALUE_GROUP_BEGIN) {
                if (groups > 0) refuse(at, "a group box inside a group box");
                // A flag rather than a depth, as group boxes may not nest.
                groups = 1;
            } else {
                groups = 0;
            }
        }
    }
    if (depth != 0) refuse(-1, "a condition block is not closed");
    if (groups != 0) refuse(-1, "a group box is not closed");
    return problems;
}

// Stores a bare pointer to the registration, which must therefore outlive every reading of the
// list.
void FieldTableRegistration::Link() {
    previous_ = LastRegistration;
    LastRegistration = this;
    ++RegistrationCount;
}

// For a table built on first use the entry points into the builder's own vector, so it holds only
// while that vector keeps its storage.
RegisteredFieldTable FieldTableRegistration::Entry() const {
    if (rows_ == nullptr) return entry_;
    const std::vector<FieldDescriptor>& rows = rows_();
    return {entry_.name, rows.data(), rows.size(), entry_.recordSize};
}

// The returned reference stays the same, but the next call after a registration refills the list,
// which invalidates iterators and pointers into it.
const std::vector<RegisteredFieldTable>& RegisteredFieldTables() {
    static std::vector<RegisteredFieldTable> tables;
    // The list is made again only when a table was registered since it was last made, so that a
    // caller walking it while another reads it keeps a valid list.
    static std::size_t listed = 0;
    const std::size_t registered = RegistrationCount + AddedTables().size();
    if (listed != registered) {
        tables.assign(RegistrationCount, RegisteredFieldTable{});
        // The chain runs from the newest registration to the oldest, so the slots are filled from
        // the back: with three registrations the last made lands in slot 2 and the first in slot
        // 0.
        std::size_t at = RegistrationCount;
        for (const FieldTableRegistration* r = LastRegistration; r != nullptr; r = r->Previous())
            tables[--at] = r->Entry();
        tables.insert(tables.end(), AddedTables().begin(), AddedTables().end());
        listed = registered;
    }
    return tables;
}

void RegisterFieldTable(const RegisteredFieldTable& entry) { AddedTables().push_back(entry); }

std::vector<FieldTableProblem> CheckAllFieldTables() {
    std::vector<FieldTableProblem> all;
    for (const RegisteredFieldTable& entry : RegisteredFieldTables()) {
        for (FieldTableProblem& problem : CheckFieldTable(entry.table, entry.rowCount, entry.recordSize)) {
            problem.reason = std::string(entry.name) + ": " + problem.reason;
            all.push_back(problem);
        }
    }
    return all;
}

void AssertFieldTablesAtStartup() {
#ifndef NDEBUG
    // Reading the list also builds the tables that are otherwise built on first use, so a debug
    // start-up does that work early.
    std::vector<FieldTableProblem> problems = CheckAllFieldTables();
    assert(problems.empty() && "a descriptor table does not fit its record");
    (void)problems;
#endif
}
