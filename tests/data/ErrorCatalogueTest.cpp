/*
 * Checks the error table against the code numbers and the lookups built on it. Rows are indexed
 * directly to test their order and their Shown flag, then reached through FindErrorEntry,
 * ErrorName and ErrorEntryOrOk to test names, messages and codes past the end.
 */
#include <gtest/gtest.h>

#include "data/ErrorCatalogue.h"

// Row position and code must agree; a row inserted in the middle would shift all those after it.
TEST(ErrorCatalogue, EveryRowCarriesItsCode) {
    for (unsigned code = 0; code < ERROR_CODE_COUNT; ++code) EXPECT_EQ(ErrorCatalogue[code].Code, code);
}

TEST(ErrorCatalogue, RowsSpotChecked) {
    struct Case {
        unsigned code;
        const char* name;
        int shown;
        int message;
    };
    // Names are compared exactly, trailing blanks included. Message numbers may repeat: 284 serves
    // two printer codes.
    const Case cases[] = {
        {OK, "OK", 1, 270},
        {1, "SYSTEM ERROR", 1, 312},
        {27, "ALARM_ELAPSED ", 1, 191},
        {28, "INIT_NOT_DONE ", 1, 251},
        {WARN_DIL, "WARN_DIL", 1, 320},
        {WARN_WASTE, "WARN_WASTE", 1, 322},
        {ERR_PRINTER_TO, "ERR_PRINTER_TO", 1, 284},
        {68, "NO PRINTER SELECTED", 1, 284},
        {115, "BAD PRESSURE ", 1, 277},
        {126, "BAD PRESSURE EV_11", 1, 223},
        {ERR_SETUP_REPLACE, "ERR_SETUP_REPLACE", 0, 304},
        {ERR_REPAIR_SECTOR, "ERR_REPAIR_SECTOR", 0, 288},
        {ERR_NO_DISK, "ERR_NO_DISK", 1, 273},
        {ERR_REALTIME_SAVING, "ERR_REALTIME_SAVING", 1, 635},
        {AUTO_RINSE, "AUTO_RINSE", 1, 195},
    };
    for (const Case& c : cases) {
        const ErrorCatalogueEntry* entry = FindErrorEntry(c.code);
        // Stops the test here, as the next lines dereference the entry.
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->Name, c.name) << c.code;
        EXPECT_EQ(entry->Shown, c.shown) << c.code;
        EXPECT_EQ(entry->MessageId, c.message) << c.code;
    }
}

TEST(ErrorCatalogue, SilentCodesAreExactlyTheListedOnes) {
    for (unsigned code = 0; code < ERROR_CODE_COUNT; ++code) {
        // Nine codes in all: 130 to 137, and 157.
        const bool silent = (code >= 130 && code <= 137) || code == 157;
        EXPECT_EQ(ErrorCatalogue[code].Shown, silent ? 0 : 1) << code;
    }
}

TEST(ErrorCatalogue, NamedCodesHaveTheirNumbers) {
    EXPECT_EQ(ERR_BAD_VERSION_RELEASE, 163u);
    EXPECT_EQ(ERR_BAD_PRINTER_DRIVER, 164u);
    EXPECT_EQ(FOLDER_FULL_MEM, 91u);
    EXPECT_EQ(NO_PRINTER_SELECTED, 68u);
}

// 167 is the last row and 168 the first miss. A miss gives null, except from ErrorEntryOrOk, which
// falls back to the entry with code 0.
TEST(ErrorCatalogue, CodesBeyondTheTableYieldNoEntry) {
    EXPECT_EQ(FindErrorEntry(168), nullptr);
    EXPECT_EQ(FindErrorEntry(0xFFFF), nullptr);
    EXPECT_EQ(ErrorName(200), nullptr);
    EXPECT_EQ(ErrorEntryOrOk(168).Code, 0);
    EXPECT_STREQ(ErrorName(167), "AUTO_RINSE");
}
