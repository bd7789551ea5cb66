/*
 * Expands the shared row list into a constant table indexed by code, with the other lookups going
 * through the single bounds check in FindErrorEntry.
 */
#include "data/ErrorCatalogue.h"

// Reorders the row's arguments to match the field order of ErrorCatalogueEntry.
#define KORVEX_ERROR_ROW(ident, name, shown, message) {shown, ident, message, name},
const ErrorCatalogueEntry ErrorCatalogue[ERROR_CODE_COUNT] = {KORVEX_ERROR_ROWS(KORVEX_ERROR_ROW)};
#undef KORVEX_ERROR_ROW

const ErrorCatalogueEntry* FindErrorEntry(unsigned code) {
    return code < ERROR_CODE_COUNT ? &ErrorCatalogue[code] : nullptr;
}

const ErrorCatalogueEntry& ErrorEntryOrOk(unsigned code) {
    const ErrorCatalogueEntry* entry = FindErrorEntry(code);
    return entry ? *entry : ErrorCatalogue[OK];
}

const char* ErrorName(unsigned code) {
    const ErrorCatalogueEntry* entry = FindErrorEntry(code);
    return entry ? entry->Name : nullptr;
}
