/*
 * Fills IdentityEntry for the next analysis, either by taking over PreparedIdentity or by building
 * it from CurrentSid and the given type name, then looks its type up among the setup's names. The
 * look-up may rewrite the name in place, so the entry's type and the returned index agree.
 */
#include "forms/NextIdentity.h"

#include <cstdio>

#include "data/Globals.h"

SampleIdentity IdentityEntry = {};
SampleIdentity PreparedIdentity = {};

namespace {

constexpr int TYPE_NAME_LENGTH = 10;
constexpr uint8_t COM_MODE_ZKT_SERIAL = 2;

bool SameTypeName(const char16_t* a, const char16_t* b) {
    for (int i = 0; i < TYPE_NAME_LENGTH; ++i) {
        if (a[i] != b[i]) return false;
        if (a[i] == 0) return true;
    }
    return true;
}

}  // namespace

// The name needs ten writable cells, since an unknown one is overwritten in full.
uint8_t FindTypeIndex(char16_t* typeName) {
    if (!typeName) return 0;
    for (size_t i = 0; i < BLOOD_TYPE_COUNT; ++i) {
        if (SameTypeName(typeName, SetupData.TypeNames[i].Name)) return static_cast<uint8_t>(i);
    }
    const char16_t* first = SetupData.TypeNames[0].Name;
    bool ended = false;
    for (int i = 0; i < TYPE_NAME_LENGTH; ++i) {
        // Past its end the name is padded with zeros, so nothing of a longer old name remains.
        if (!ended && first[i] == 0) ended = true;
        typeName[i] = ended ? 0 : first[i];
    }
    return 0;
}

uint8_t PrepareNextIdentity(const char16_t* typeName) {
    if (SetupData.Connex.ComMode == COM_MODE_ZKT_SERIAL) {
        IdentityEntry = PreparedIdentity;
        PreparedIdentity = SampleIdentity{};
    } else {
        IdentityEntry = SampleIdentity{};
        char digits[16];
        std::snprintf(digits, sizeof digits, "%05u", static_cast<unsigned>(Instrument.CurrentSid));
        // 42 becomes "00042"; stopping one cell early keeps the terminator.
        for (size_t i = 0; digits[i] != 0 && i + 1 < sizeof IdentityEntry.Sid / sizeof(char16_t); ++i)
            IdentityEntry.Sid[i] = static_cast<char16_t>(digits[i]);
        for (int i = 0; typeName && i < TYPE_NAME_LENGTH && typeName[i] != 0; ++i) IdentityEntry.Type[i] = typeName[i];
    }
    uint8_t index = FindTypeIndex(IdentityEntry.Type);
    if (IdentityEntry.TestKind == 0) IdentityEntry.TestKind = 1;
    return index;
}
