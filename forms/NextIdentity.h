#pragma once
// The identity of the next analysis and the look-up of a blood type by its name.

#include <cstdint>

#include "data/SampleIdentity.h"

// The identity typed for the next analysis; the analysis screen's entry form edits it.
extern SampleIdentity IdentityEntry;
// An identity prepared for the next sample in COM. MODE ZKT SERIAL; nothing fills it in this
// edition, so it stays empty.
extern SampleIdentity PreparedIdentity;

// The index of the first of the 20 type names whose first 10 characters equal typeName's. An
// unknown name is replaced by type 0's name and gives 0.
uint8_t FindTypeIndex(char16_t* typeName);

// Prepares IdentityEntry for the next analysis and returns the index of its type.
uint8_t PrepareNextIdentity(const char16_t* typeName);
