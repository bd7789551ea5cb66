// The limits of a blood type: two pages over one profile, the order of the four limits, and
// what VALID, the page buttons, leaving and INIT do with the typed entries.

#include "setup/WinTypeLimit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BloodTypeFixture.h"
#include "data/Defaults.h"
#include "data/Globals.h"
#include "kit/PegTextButton.h"
#include "kit/PegTextThing.h"

namespace {

// Field ids: the TYPE line, then four columns of fourteen rows (ten entries, the RUO block of
// PCT and PDW); page 2 repeats those 61 rows, then its headers and its 24 entries.
constexpr uint16_t PAGE1_COLUMN_ROWS = 14;
constexpr uint16_t Page1Id(unsigned column, unsigned line) {
    return static_cast<uint16_t>(2 + PAGE1_COLUMN_ROWS * column + line + (line >= 10 ? 1 : 0));
}
constexpr uint16_t PAGE1_ROW_COUNT = 61;
constexpr uint16_t Page2Id(unsigned column, unsigned line) {
    return static_cast<uint16_t>(PAGE1_ROW_COUNT + 4 + 1 + 6 * column + line);
}
// Column 4 does not exist: Page2Id(4, 0) is just the first id after the entries, 90, which puts
// INIT at 92.
constexpr uint16_t INIT_FIELD = Page2Id(4, 0) + 2;
// The column numbers follow the rising order the limits must keep: L <= l <= h <= H.
enum { L, l, h, H };
constexpr unsigned WBC_LINE = 0, PCT_LINE = 10, LYM_LINE = 0;
constexpr unsigned WBC = 0, LYM = 5;

// Works on a screen with two forms over one profile. Because page 2 repeats the ids of page 1, an
// id alone does not tell which copy of an entry is meant, so the helpers take the page as well.
class WinTypeLimitTest : public BloodTypeFixture {
protected:
    WinTypeLimit* OpenFor(uint32_t type) { return BloodTypeFixture::OpenFor<WinTypeLimit>(type); }
    // Reaches the form of either page, also the one not on show. The result is null for a row that
    // was not built, which the test without RUO relies on.
    static PegThing* PageField(WinTypeLimit* screen, uint8_t page, uint16_t id) {
        return screen->PageForm(page)->FieldWidget(id);
    }
    // Sets the text straight into the entry, with no focus or keys, so it also reaches the carried
    // copies that lie off the display. A failed ASSERT_NE leaves only this helper; the calling
    // test goes on.
    static void Type(WinTypeLimit* screen, uint8_t page, uint16_t id, const char16_t* text) {
        auto* entry = dynamic_cast<PegTextThing*>(PageField(screen, page, id));
        ASSERT_NE(entry, nullptr) << id;
        entry->SetText(text);
    }
    // Turn only in a direction the current page offers: page 0 has no previous button and page 1
    // no next one, and the getter then returns null.
    void Turn(WinTypeLimit* screen, bool forward) {
        ClickNow(forward ? screen->NextPageButton() : screen->PrevPageButton());
    }
    TypeProfile& Profile(unsigned type) { return SetupData.TypeProfiles[type]; }
};

TEST_F(WinTypeLimitTest, EachPageShowsItsButtonAndPage2HoldsTheCommitButtons) {
    SetupData.Ident.Ruo = 0;
    auto* screen = OpenFor(5);
    EXPECT_EQ(screen->Id(), WID_LIMITS);
    EXPECT_EQ(screen->Page(), 0);
    ASSERT_NE(screen->NextPageButton(), nullptr);
    EXPECT_EQ(screen->PrevPageButton(), nullptr);
    EXPECT_EQ(screen->Form(), screen->PageForm(0));
    // The focus starts on the first limit of each page.
    ASSERT_NE(manager_->Focus(), nullptr);
    EXPECT_EQ(manager_->Focus()->Id(), Page1Id(L, WBC_LINE));
    // The type index counts from 0 and its name from 1, so type 5 reads "6".
    EXPECT_EQ(Text(Field(screen, 1)), u"6");
    EXPECT_EQ(Field(screen, BUTTON_VALID), nullptr);
    Turn(screen, true);
    EXPECT_EQ(screen->Page(), 1);
    EXPECT_EQ(screen->NextPageButton(), nullptr);
    ASSERT_NE(screen->PrevPageButton(), nullptr);
    EXPECT_EQ(Text(screen->PrevPageButton()), u"<<");
    EXPECT_EQ(Text(Field(screen, BUTTON_VALID)), u" VALID ");
    EXPECT_EQ(Text(Field(screen, BUTTON_ESC)), u" ESC ");
    EXPECT_EQ(Text(Field(screen, INIT_FIELD)), u"INIT. STANDARD");
    ASSERT_NE(manager_->Focus(), nullptr);
    EXPECT_EQ(manager_->Focus()->Id(), Page2Id(L, LYM_LINE));
    // The page-1 entries page 2 carries are out of sight and out of the keys' reach.
    PegThing* carried = PageField(screen, 1, Page1Id(H, WBC_LINE));
    ASSERT_NE(carried, nullptr);
    EXPECT_GT(carried->Rect().top, 319);
    EXPECT_EQ(carried->Status() & PSF_TAB_STOP, 0);
    EXPECT_EQ(carried->StyleBits() & AF_TAB_STOP, 0u);
    // Without RUO neither page builds PCT or PDW.
    EXPECT_EQ(PageField(screen, 0, Page1Id(L, PCT_LINE)), nullptr);
    Turn(screen, false);
    EXPECT_EQ(screen->Page(), 0);
    EXPECT_EQ(screen->PrevPageButton(), nullptr);
}

TEST_F(WinTypeLimitTest, ValidChecksTheOrderOfEveryLimitAndStoresOnlyWhenItHolds) {
    const TypeProfile before = Profile(5);
    auto* screen = OpenFor(5);
    Turn(screen, true);
    // WBC h above H: refused after the save question, nothing stored, the entry kept.
    Type(screen, 1, Page1Id(h, WBC_LINE), u"16.0");
    // Answers are used in the order they are queued: YES goes to the save question, boxes_[0], and
    // OK to the refusal, boxes_[1].
    Answer(YES_BUTTON);
    Answer(OK_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].title, u"INPUT ERROR");
    EXPECT_EQ(boxes_[1].text, u"PARAMETER WBC  IS NOT COHERENT");
    EXPECT_TRUE(Shown(WID_LIMITS));
    EXPECT_EQ(0, std::memcmp(&Profile(5), &before, sizeof(TypeProfile)));
    EXPECT_EQ(Text(PageField(screen, 1, Page1Id(h, WBC_LINE))), u"16.0");
    // Mended on page 1 and carried across by the page turn; a page-2 entry stored with it.
    Turn(screen, false);
    Type(screen, 0, Page1Id(h, WBC_LINE), u"14.0");
    Turn(screen, true);
    Type(screen, 1, Page2Id(L, LYM_LINE), u"0.7");
    Answer(YES_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_FALSE(Shown(WID_LIMITS));
    EXPECT_FLOAT_EQ(Profile(5).h[WBC], 14.0f);
    // H was not typed, so it must come back through the form with its old value.
    EXPECT_FLOAT_EQ(Profile(5).H[WBC], before.H[WBC]);
    EXPECT_FLOAT_EQ(Profile(5).L[LYM], 0.7f);
}

TEST_F(WinTypeLimitTest, TheFirstSlotOutOfOrderIsNamedInSlotOrder) {
    struct Case {
        const char* what;
        void (*spoil)(TypeProfile&);
        // Returns the address of the limit expected to be named, inside the profile passed in, or
        // null when the order holds. The result is compared by address, not by value, so both
        // calls below must be given the same p.
        const float* (*named)(const TypeProfile&);
    } cases[] = {
        {"in order", [](TypeProfile&) {}, [](const TypeProfile&) -> const float* { return nullptr; }},
        {"equal limits pass",
         [](TypeProfile& p) {
             // Only a limit strictly below its lower neighbour is out of order.
             p.H[0] = p.h[0];
             p.l[0] = p.L[0];
         },
         [](const TypeProfile&) -> const float* { return nullptr; }},
        {"H below h and l below L: H",
         [](TypeProfile& p) {
             // Both pairs of slot 0 are broken and H is named, so H against h is checked before l
             // against L.
             p.H[0] = p.h[0] - 1;
             p.l[0] = p.L[0] - 1;
         },
         [](const TypeProfile& p) { return &p.H[0]; }},
        {"h below l", [](TypeProfile& p) { p.h[0] = p.l[0] - 0.5f; }, [](const TypeProfile& p) { return &p.h[0]; }},
        {"l below L", [](TypeProfile& p) { p.L[0] = p.l[0] + 0.5f; }, [](const TypeProfile& p) { return &p.l[0]; }},
        {"MCV and PLT: PLT, the lower index",
         [](TypeProfile& p) {
             // Slot 11 is broken as well as slot 4, and the answer is slot 4: slots are gone
             // through from the lowest index up.
             p.H[11] = p.L[11] - 1;
             p.H[4] = p.L[4] - 1;
         },
         [](const TypeProfile& p) { return &p.H[4]; }},
        {"an unmeasured slot",
         [](TypeProfile& p) {
             // H 4 is above h 3 and l 3.5 above L 1, so only h 3 below l 3.5 fails. The upper
             // limit of the failing pair is the one named.
             p.H[32] = 4;
             p.h[32] = 3;
             p.l[32] = 3.5f;
             p.L[32] = 1;
         },
         [](const TypeProfile& p) { return &p.h[32]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one case's damage out of the next.
        TypeProfile p = Profile(0);
        c.spoil(p);
        EXPECT_EQ(CheckTypeLimits(p), c.named(p));
    }
}

TEST_F(WinTypeLimitTest, ASlotThatNoRowNamesRefusesWithAnEmptyBox) {
    // The profile is out of order before the screen opens, in a slot that has no entry on either
    // page, so nothing typed could mend it.
    Profile(5).h[32] = 2.0f;
    Profile(5).l[32] = 3.0f;
    const TypeProfile before = Profile(5);
    auto* screen = OpenFor(5);
    Turn(screen, true);
    // Some entry must change, because VALID on an unchanged form closes without checking anything.
    // The value typed is not the cause of the refusal.
    Type(screen, 1, Page2Id(h, LYM_LINE), u"4.0");
    Answer(YES_BUTTON);
    Answer(OK_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].title, u"INPUT ERROR");
    EXPECT_EQ(boxes_[1].text, u"");
    EXPECT_TRUE(Shown(WID_LIMITS));
    EXPECT_EQ(0, std::memcmp(&Profile(5), &before, sizeof(TypeProfile)));
}

TEST_F(WinTypeLimitTest, AnEntryOnPage1IsNoticedWhenTheScreenIsLeftFromThere) {
    auto* screen = OpenFor(2);
    // The page is not turned before leaving, so the change has to be noticed in the form of page 1
    // itself.
    Type(screen, 0, Page1Id(L, WBC_LINE), u"3.0");
    Answer(NO_BUTTON);
    PegMessageRecord leave(MSG_LEAVE, screen);
    leave.data[0] = SIG_NAV_PREVIOUS;
    queue_->Post(leave);
    Pump();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"EXIT WITHOUT SAVING MODIFICATIONS ?");
    EXPECT_TRUE(Shown(WID_LIMITS));
    // Destroying the screen directly passes by the question and drops the typed 3.0, so the screen
    // opened next starts from the stored profile.
    navigation_->DestroyThing(screen);
    Pump();
    // VALID with nothing changed closes without a question.
    boxes_.clear();
    screen = OpenFor(2);
    Turn(screen, true);
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(Shown(WID_LIMITS));
}

TEST_F(WinTypeLimitTest, EntriesAreInTheUnitsUnitAndStoredInStandardUnits) {
    // Set before the screen opens, since the entries are filled in this unit. Here it is ten times
    // the standard one: the stored 15.0 shows as 150, and the typed 140 is stored as 14.0.
    SetupData.Ident.Units = 3;
    auto* screen = OpenFor(0);
    Turn(screen, true);
    EXPECT_EQ(Text(PageField(screen, 1, Page1Id(H, WBC_LINE))), u"150");
    Type(screen, 1, Page1Id(H, WBC_LINE), u"140");
    Answer(YES_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_FALSE(Shown(WID_LIMITS));
    EXPECT_FLOAT_EQ(Profile(0).H[WBC], 14.0f);
}

TEST_F(WinTypeLimitTest, InitDefaultRestoresTheFactoryLimitsOnBothPagesAtOnce) {
    // One limit from each page is altered, so that INIT has to reach both forms as well as the
    // profile.
    Profile(0).H[WBC] = 20.0f;
    Profile(0).L[LYM] = 0.1f;
    auto* screen = OpenFor(0);
    Turn(screen, true);
    EXPECT_EQ(Text(Field(screen, INIT_FIELD)), u"INIT. DEFAULT");
    Answer(YES_BUTTON);
    ClickNow(Field(screen, INIT_FIELD));
    EXPECT_FLOAT_EQ(Profile(0).H[WBC], 15.0f);
    EXPECT_FLOAT_EQ(Profile(0).h[WBC], 12.0f);
    EXPECT_FLOAT_EQ(Profile(0).l[WBC], 4.0f);
    EXPECT_FLOAT_EQ(Profile(0).L[WBC], 2.0f);
    // Both copies of the WBC limit must show the new value, since a stale one could be carried
    // across by a page turn or stored by VALID.
    EXPECT_EQ(Text(PageField(screen, 0, Page1Id(H, WBC_LINE))), u"15.0");
    EXPECT_EQ(Text(PageField(screen, 1, Page1Id(H, WBC_LINE))), u"15.0");
    EXPECT_NE(Text(PageField(screen, 1, Page2Id(L, LYM_LINE))), u"0.1");
    // Written already: ESC asks nothing and keeps it.
    boxes_.clear();
    ClickNow(Field(screen, BUTTON_ESC));
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(Shown(WID_LIMITS));
    EXPECT_FLOAT_EQ(Profile(0).H[WBC], 15.0f);
}

}  // namespace
