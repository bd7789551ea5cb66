/*
 * Runs the program's start-up over the in-memory kit of ShellTest and checks what it leaves:
 * settings, clock, fonts, random numbers and windows. A preset hook puts stored settings in place
 * during the start-up, as a script would. The last test changes settings by name after the
 * start-up, through the script setters.
 */
#include "shell/StartApplication.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "data/Globals.h"
#include "data/Random.h"
#include "kit/KitDefaultFonts.h"
#include "resources/FontTable.h"
#include "resources/Fonts.h"
#include "shell/NavigWin.h"
#include "shell/ScriptSettings.h"
#include "shell/WinLogin.h"
#include "texts/Languages.h"

namespace {
// The hook takes no arguments, so a test hands it its values through these variables; SetUp clears
// them.
uint8_t presetLanguage = 0;
bool presetPrinter = false;

// Stands in for the script runner's presets: a stored language, and a printer that must hold.
void PresetLanguage() {
    SetupData.Ident.Language = presetLanguage;
    if (presetPrinter) (*FindScriptSetting("PRINTER"))("3");
}

class StartApplicationTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InitLanguageRecords();
        host.clock = PegLocalTime{2018, 4, 1, 18, 35, 42};
        presetLanguage = 0;
        presetPrinter = false;
        SetStartupPresetHook(&PresetLanguage);
    }
    // The hook is removed so that no later start runs it, and the font copies are freed only after
    // the kit and its windows are gone.
    void TearDown() override {
        SetStartupPresetHook(nullptr);
        ShellTest::TearDown();
        FreeFontPageCopies();
        SetCurrentLanguage(0);
    }
};
}  // namespace

TEST_F(StartApplicationTest, BuildsTheDataOfTheRun) {
    // 3 and 2 differ from the expected 1 and 0, so a start-up that left old settings alone would
    // fail here.
    SetupData.Printer.Printer = 3;
    SetupData.Ident.Units = 2;
    StartApplication(manager.get());
    EXPECT_TRUE(StartupPresetHookRan());
    EXPECT_EQ(SetupData.Printer.Printer, 1);
    EXPECT_EQ(SetupData.Ident.Units, 0);
    EXPECT_EQ(FormScreen, screen.get());
    const DateStamp& c = ClockCopy;
    // The host's clock stands at 18:35:42 in 2018; the seconds are dropped and the year is kept as
    // 18.
    EXPECT_EQ(c.Second, 0);
    EXPECT_EQ(c.Minute, 35);
    EXPECT_EQ(c.Hour, 18);
    EXPECT_EQ(c.Day, 1);
    EXPECT_EQ(c.Month, 4);
    EXPECT_EQ(c.Year, 18);
    ASSERT_NE(FontTable[3].font, nullptr);
    EXPECT_EQ(FontTable[3].font->height, 8);
    EXPECT_EQ(KitDefaultFonts[KIT_FONT_13], &KitFont13);
    EXPECT_EQ(KitDefaultFonts[KIT_FONT_16], &KitFont16);
}

TEST_F(StartApplicationTest, EveryStartGeneratesTheSameNumbers) {
    SeedRandom(RANDOM_START_SEED);
    const std::int32_t first = NextRandom();
    for (int run = 0; run < 2; ++run) {
        StartApplication(nullptr);
        EXPECT_EQ(NextRandom(), first);
        // Moves the sequence on, so the second round matches only if the start-up seeds again.
        NextRandom();
    }
}

TEST_F(StartApplicationTest, LoginInFrontOfTheNavigationBar) {
    StartApplication(manager.get());
    const auto& windows = manager->Children();
    ASSERT_EQ(windows.size(), 2u);
    // Children are listed front first, so index 0 is the login and the bar lies behind it.
    EXPECT_EQ(windows[0]->Id(), 204);
    EXPECT_EQ(windows[1]->Id(), 205);
    EXPECT_EQ(windows[1], NavigationBar);
    EXPECT_EQ(dynamic_cast<WinLogin*>(windows[0])->Mode(), 1);
    EXPECT_EQ(windows[1]->Rect(), PegRectangle(0, 0, 239, 319));
}

TEST_F(StartApplicationTest, StoredLanguageBeyondTheOfferedOnesBecomesEnglish) {
    struct Case {
        uint8_t stored;
        uint8_t kept;
    } cases[] = {{0, 0}, {3, 3}, {11, 11}, {13, 13}, {14, 0}, {255, 0}};
    for (const Case& c : cases) {
        manager.reset();
        manager = std::make_unique<PegPresentationManager>(PegRectangle(0, 0, 239, 319));
        presetLanguage = c.stored;
        SetStartupPresetHook(&PresetLanguage);
        StartApplication(manager.get());
        // The cast prints a number; a plain uint8_t would go out as a character.
        EXPECT_EQ(SetupData.Ident.Language, c.kept) << int(c.stored);
        EXPECT_EQ(CurrentLanguage, c.kept) << int(c.stored);
    }
}

TEST_F(StartApplicationTest, PresetsHoldOverTheStartUpsOwnSettings) {
    presetPrinter = true;
    StartApplication(manager.get());
    // Without the preset the start-up leaves printer 1, as BuildsTheDataOfTheRun shows, so 3 can
    // only be the hook's value.
    EXPECT_EQ(SetupData.Printer.Printer, 3);
}

TEST_F(StartApplicationTest, ScriptSettingsTakeNumbersInTheirRange) {
    StartApplication(manager.get());
    struct Case {
        const char* name;
        const char* value;
        bool accepted;
    } cases[] = {
        {"LANGUAGE", "13", true},    {"LANGUAGE", "256", false},      {"PRINTER", "2", true},
        {"PRINTER", "4", false},     {"PAPER_SIZE", "3", true},       {"UNITS", "1", true},
        {"UNITS", "-1", false},      {"DATE_FORMAT", "2", true},      {"AM_PM", "1", true},
        {"AM_PM", "2", false},       {"REAGENT_CHECKING", "0", true}, {"COM_MODE", "3", true},
        {"COM_MODE", "x", false},    {"PRINTER", "", false},          {"PRINTER", "1 ", false},
        {"ABSOLUTE_LMG", "1", true}, {"ABSOLUTE_LMG", "2", false},    {"RUO", "0", true},
        {"RUO", "-1", false},
    };
    // The rows share one set of records and run in order, so a refused value must leave the last
    // accepted one: PRINTER takes "2", refuses "4", "" and "1 ", and ends at 2. LANGUAGE must
    // refuse "256", which cut to 8 bits would pass as 0.
    for (const Case& c : cases) {
        const ScriptSettingSetter* setter = FindScriptSetting(c.name);
        ASSERT_NE(setter, nullptr) << c.name;
        EXPECT_EQ((*setter)(c.value), c.accepted) << c.name << " " << c.value;
    }
    EXPECT_EQ(SetupData.Ident.Language, 13);
    EXPECT_EQ(SetupData.Printer.Printer, 2);
    EXPECT_EQ(SetupData.Printer.PaperSize, 3);
    EXPECT_EQ(SetupData.Ident.Units, 1);
    EXPECT_EQ(SetupData.Autom.DateFormat, 2);
    EXPECT_EQ(SetupData.AmPmMode, 1u);
    EXPECT_EQ(SetupData.Autom.ReagentChecking, 0u);
    EXPECT_EQ(SetupData.Connex.ComMode, 3);
    EXPECT_EQ(SetupData.Ident.AbsoluteLmg, 1u);
    EXPECT_EQ(SetupData.Ident.Ruo, 0u);
}
