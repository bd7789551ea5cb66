#pragma once

#include <cstdint>

#include "data/Counts.h"
#include "data/ErrorRows.h"

// Every status and error code of the system; 0 is success.
#define KORVEX_ERROR_ENUM(ident, name, shown, message) ident,
enum ErrorCode : unsigned { KORVEX_ERROR_ROWS(KORVEX_ERROR_ENUM) };
#undef KORVEX_ERROR_ENUM

// One row of the catalogue; the message is a message id, its text lives in the language tables.
struct ErrorCatalogueEntry {
    std::uint8_t Shown;  // 0 for the silent codes.
    std::uint16_t Code;  // Equal to the row number.
    std::uint16_t MessageId;
    const char* Name;
};

extern const ErrorCatalogueEntry ErrorCatalogue[ERROR_CODE_COUNT];

// The row of a code, or null for a code beyond the catalogue (for example from an imported log).
const ErrorCatalogueEntry* FindErrorEntry(unsigned code);

// The row of a code, or the row of code 0 for a code beyond the catalogue.
const ErrorCatalogueEntry& ErrorEntryOrOk(unsigned code);

// The symbolic name of a code, or null beyond the catalogue.
const char* ErrorName(unsigned code);
