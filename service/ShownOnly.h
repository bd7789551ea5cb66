#pragma once
// Entries that only show a value: the sensor view and the daily log's detail bind entries whose
// values nobody may change. They take neither a touch nor the focus, so typing reaches none of
// them and leaving never finds one changed.

class PegThing;

// Every entry among the form's own children.
void KeepEntriesShownOnly(PegThing* form);
