#pragma once
// The settings a test script may preset by name ("set NAME VALUE"), each a number:
// LANGUAGE (0 to 255, the stored byte), PRINTER, PAPER_SIZE, UNITS, DATE_FORMAT, COM_MODE
// (0 to 3), AM_PM, REAGENT_CHECKING (0 or 1).

void RegisterStartupSettings();
