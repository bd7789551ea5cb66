/*
 * Exercises the type lookup and the filling of IdentityEntry for the next sample, both of which
 * work on global records. The fixture puts three known type names into SetupData and restores the
 * saved record afterwards. Instrument, IdentityEntry and PreparedIdentity are not restored, so
 * each test sets what it depends on.
 */
#include "forms/NextIdentity.h"

#include <gtest/gtest.h>

#include <string>

#include "data/Globals.h"

namespace {

class NextIdentityTest : public ::testing::Test {
protected:
    NextIdentityTest() {
        saved_ = SetupData;
        for (auto& name : SetupData.TypeNames) name = TypeName{};
        std::u16string names[] = {u"HUMAN", u"DOG", u"ABCDEFGHIJ"};
        // u16string::copy writes no terminator, which is why every name is reset first.
        for (size_t i = 0; i < 3; ++i) names[i].copy(SetupData.TypeNames[i].Name, names[i].size());
        SetupData.Connex.ComMode = 0;
    }
    ~NextIdentityTest() override { SetupData = saved_; }
    SetupRecord saved_{};
};

TEST_F(NextIdentityTest, FindsTypesByTheirFirstTenCharacters) {
    char16_t dog[11] = u"DOG";
    EXPECT_EQ(FindTypeIndex(dog), 1);
    char16_t longer[16] = u"ABCDEFGHIJKLM";
    EXPECT_EQ(FindTypeIndex(longer), 2);
    // An unknown name gives index 0 and the caller's buffer is overwritten with the first type's
    // name, so the argument must be writable.
    char16_t unknown[11] = u"CAT";
    EXPECT_EQ(FindTypeIndex(unknown), 0);
    EXPECT_EQ(std::u16string(unknown), u"HUMAN");
}

TEST_F(NextIdentityTest, PreparesSidTypeAndTestKind) {
    Instrument.CurrentSid = 42;
    IdentityEntry.Pid[0] = u'P';
    EXPECT_EQ(PrepareNextIdentity(u"DOG"), 1);
    EXPECT_EQ(std::u16string(IdentityEntry.Sid), u"00042");
    EXPECT_EQ(std::u16string(IdentityEntry.Type), u"DOG");
    EXPECT_EQ(IdentityEntry.Pid[0], 0);
    EXPECT_EQ(IdentityEntry.TestKind, 1);
}

TEST_F(NextIdentityTest, ZktSerialTakesThePreparedIdentity) {
    // In this mode the argument HUMAN loses to the prepared DOG, and the prepared Sid is emptied
    // by the call, so it serves once.
    SetupData.Connex.ComMode = 2;
    PreparedIdentity = SampleIdentity{};
    PreparedIdentity.Sid[0] = u'7';
    PreparedIdentity.Type[0] = u'D';
    PreparedIdentity.Type[1] = u'O';
    PreparedIdentity.Type[2] = u'G';
    EXPECT_EQ(PrepareNextIdentity(u"HUMAN"), 1);
    EXPECT_EQ(std::u16string(IdentityEntry.Sid), u"7");
    EXPECT_EQ(std::u16string(IdentityEntry.Type), u"DOG");
    EXPECT_EQ(PreparedIdentity.Sid[0], 0);
}

}  // namespace
