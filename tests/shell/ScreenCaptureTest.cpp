/*
 * Checks the screen capture in stages: the name taken from the front window, the file stem made
 * from that name, and the whole capture with its bitmap, folder and message box. The in-memory
 * host keeps files, folders and boxes for the tests to read. A capture that shows a box returns
 * only after the host's pump has noted and closed it.
 */
#include "shell/ScreenCapture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ShellFixture.h"
#include "kit/PegWindow.h"
#include "ids/ProgramIds.h"
#include "texts/Languages.h"
#include "texts/TextCatalogue.h"

namespace {
PegWindow* Window(uint16_t id) {
    auto* window = new PegWindow(PegRectangle(0, 0, 239, 319));
    window->SetId(id);
    return window;
}

// Reads a little-endian value. The top byte is cast before the shift, because a byte from 0x80 on
// would overflow a signed int. The length is not checked here, so the caller checks the size
// first.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

class ScreenCaptureTest : public ShellTest {
protected:
    // The current language is global to the program, so it is set to 0 both before and after each
    // test; the language records are filled before one is chosen.
    void SetUp() override {
        ShellTest::SetUp();
        InitLanguageRecords();
        SetCurrentLanguage(0);
    }
    void TearDown() override {
        SetCurrentLanguage(0);
        ShellTest::TearDown();
    }
    // The navigation bar holding a current screen (none for id 0), put behind the front window.
    void OpenNavigation(uint16_t screenId) {
        PegWindow* bar = Window(205);
        if (screenId) bar->AddChild(Window(screenId), false);
        manager->AddChildLast(bar, false);
    }
};
}  // namespace

// Window 204 has a name of its own, whatever lies behind it, while 213, 225 and 270 put a prefix
// before the name of the bar's current screen. Without such a screen 213 and 225 give no name, but
// 270 still gives "PRINT_".
TEST_F(ScreenCaptureTest, NameFollowsTheFrontWindow) {
    struct Case {
        uint16_t top;  // 0: the navigation bar itself is in front
        bool navigation;
        uint16_t screen;       // the bar's current screen, 0 for none
        const char16_t* name;  // null: no name
    } cases[] = {
        {204, false, 0, u"LOGIN"},
        {0, true, 203, u"MAIN"},
        {0, true, 200, u"ANALYSE"},
        {0, true, 0, nullptr},
        {0, true, 150, nullptr},
        {213, true, 203, u"TOOLS_MAIN"},
        {225, true, 200, u"PROMPT_ANALYSE"},
        {225, false, 0, nullptr},
        {213, true, 0, nullptr},
        {270, true, 200, u"PRINT_ANALYSE"},
        {270, false, 0, u"PRINT_"},
        {204, true, 203, u"LOGIN"},
        {150, true, 203, nullptr},
        {269, true, 203, nullptr},
    };
    for (const Case& c : cases) {
        manager.reset();
        manager = std::make_unique<PegPresentationManager>(PegRectangle(0, 0, 239, 319));
        if (c.navigation) OpenNavigation(c.screen);
        if (c.top) manager->AddChild(Window(c.top), false);
        std::optional<std::u16string> name = CaptureWindowName(*manager);
        SCOPED_TRACE(testing::Message() << "top " << c.top << " screen " << c.screen);
        if (c.name) {
            ASSERT_TRUE(name.has_value());
            EXPECT_TRUE(*name == c.name);
        } else {
            EXPECT_FALSE(name.has_value());
        }
    }
}

// Separators, control characters and each pair of dots become an underscore: "../x" gives "__x",
// while "a...b" loses two dots and keeps the third. One literal is split before "C1", since the
// \x7F escape would otherwise take in the C and the 1 as hex digits.
TEST_F(ScreenCaptureTest, FileNameNeverLeavesItsFolder) {
    struct Case {
        const char16_t* name;
        const char* stem;
    } cases[] = {
        {u"MAIN", "MAIN"},
        {u"MAIN_SETUP", "MAIN_SETUP"},
        {u"PRINT_ANALYSE", "PRINT_ANALYSE"},
        {u"A/B\\C", "A_B_C"},
        {u"..", "_"},
        {u"../x", "__x"},
        {u"a...b", "a_.b"},
        {u"TAB\tCR\rDEL\x7F"
         u"C1\x85",
         "TAB_CR_DEL_C1_"},
        // Я is U+042F and ќ U+045C: their low bytes would be '/' and '\'.
        {u"\u042F\u0417\u042B\u041A \u045C", "\xD0\xAF\xD0\x97\xD0\xAB\xD0\x9A \xD1\x9C"},
        {u"\u4E00\u0100", "\xE4\xB8\x80\xC4\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(CaptureFileStem(c.name), c.stem);
}

TEST_F(ScreenCaptureTest, WritesTheBitmapInTheLanguageFolder) {
    manager->AddChild(Window(204), false);
    screen->Fill(1);
    EXPECT_EQ(CaptureScreenToFile(), CaptureOutcome::Written);
    ASSERT_EQ(host.files.count("Bitmaps_0/LOGIN.bmp"), 1u);
    // The host refuses a write until its folder has been created, so the capture has to create the
    // folder first.
    EXPECT_EQ(host.folders.count("Bitmaps_0"), 1u);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].title == u"Bitmap created");
    EXPECT_TRUE(host.boxes[0].text == u"LOGIN.bmp");

    const std::vector<uint8_t>& b = host.files["Bitmaps_0/LOGIN.bmp"];
    // The pixels start at 1078 = 14 + 40 + 256 * 4, after the two headers and the palette. 240 *
    // 320 = 76800 bytes follow, and rows need no padding as 240 is a multiple of 4.
    ASSERT_EQ(b.size(), 1078u + 76800u);
    EXPECT_EQ(b[0], 0x42);
    EXPECT_EQ(b[1], 0x4D);
    struct Field {
        size_t at;
        uint32_t value;
    } fields[] = {{2, 77878},  {6, 0},  {10, 1078}, {14, 40},  {18, 240}, {22, 320}, {26, 1 | (8 << 16)}, {30, 0},
                  {34, 76800}, {38, 0}, {42, 0},    {46, 256}, {50, 256}, {54, 0},   {58, 0x00FFFFFF},    {62, 0}};
    // Offset 26 covers two 16-bit fields in one read, 1 plane and 8 bits per pixel. The palette
    // begins at 54: entry 0 is black, entry 1 is white.
    for (const Field& f : fields) EXPECT_EQ(Read32(b, f.at), f.value) << "offset " << f.at;
    EXPECT_EQ(b[1078], 1);
    EXPECT_EQ(b.back(), 1);

    // The folder and the name follow the current language.
    SetCurrentLanguage(3);
    EXPECT_EQ(CaptureScreenToFile(), CaptureOutcome::Written);
    const std::string french = "Bitmaps_3/" + CaptureFileStem(TextById(WindowNameId(204))) + ".bmp";
    EXPECT_EQ(host.files.count(french), 1u) << french;
}

TEST_F(ScreenCaptureTest, WindowWithoutNameWritesNothing) {
    OpenNavigation(203);
    manager->AddChild(Window(0), false);
    EXPECT_EQ(CaptureScreenToFile(), CaptureOutcome::NoName);
    EXPECT_TRUE(host.files.empty());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].title == u"Warning");
    EXPECT_TRUE(host.boxes[0].text == u"Windows with no ID");
}

TEST_F(ScreenCaptureTest, FailuresShowNoBox) {
    EXPECT_EQ(CaptureScreenToFile(), CaptureOutcome::NoWindow);
    manager->AddChild(Window(204), false);
    host.failFolders = true;
    EXPECT_EQ(CaptureScreenToFile(), CaptureOutcome::NotWritten);
    host.failFolders = false;
    host.failWrites = true;
    EXPECT_EQ(CaptureScreenToFile(), CaptureOutcome::NotWritten);
    EXPECT_TRUE(host.files.empty());
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ScreenCaptureTest, PrintScreenWhileItsBoxIsOpenStartsNoCapture) {
    // Every press used to nest one more capture and box inside the open box's modal run.
    manager->AddChild(Window(204), false);
    std::vector<CaptureOutcome> nested;
    // The hook runs inside the pump while the box is still in front, so the three presses meet an
    // unfinished capture; each must be turned away with BoxOpen and add no box.
    host.whileBoxOpen = [&nested] {
        for (int press = 0; press < 3; ++press) nested.push_back(CaptureScreenToFile());
    };
    EXPECT_EQ(CaptureScreenToFile(), CaptureOutcome::Written);
    EXPECT_EQ(nested, std::vector<CaptureOutcome>(3, CaptureOutcome::BoxOpen));
    EXPECT_EQ(host.boxes.size(), 1u);
    nested.clear();
    manager->AddChild(Window(0), false);
    EXPECT_EQ(CaptureScreenToFile(), CaptureOutcome::NoName);
    EXPECT_EQ(nested, std::vector<CaptureOutcome>(3, CaptureOutcome::BoxOpen));
    EXPECT_EQ(host.boxes.size(), 2u);
    // Once the box is closed, the next press captures again.
    host.whileBoxOpen = nullptr;
    EXPECT_EQ(CaptureScreenToFile(), CaptureOutcome::NoName);
}
