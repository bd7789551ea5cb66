/*
 * Runs WinMain as a whole over hosts that close their window after a pump or two, then checks the
 * windows and captures seen on the way and that the kit's globals are null again afterwards.
 */
#include "shell/WinMain.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "kit/PegHostInput.h"
#include "resources/FontTable.h"
#include "shell/StartApplication.h"
#include "texts/Languages.h"

namespace {
// The host's first pump closes its window, as a user closing it at once.
class ClosingHost : public MemoryHost {
public:
    std::vector<uint16_t> frontIds;
    bool Pump(bool) override {
        PegPresentationManager* manager = PegThing::Presentation();
        // The front id is noted before MemoryHost's pump, which destroys a message box in front; 0
        // stands for no window.
        frontIds.push_back(manager && manager->First() ? manager->First()->Id() : 0);
        sawHost = KitHost() == this;
        MemoryHost::Pump(false);
        input.Close();
        return false;
    }
    PegHostInput input;
    bool sawHost = false;
};
}  // namespace

TEST(WinMainTest, RunsTheStartUpAndEndsCleanly) {
    ClosingHost host;
    EXPECT_EQ(WinMain(&host), 0);
    EXPECT_TRUE(host.sawHost);
    ASSERT_FALSE(host.frontIds.empty());
    EXPECT_EQ(host.frontIds[0], 204);
    // The language records came first, and the run gave back what it took.
    EXPECT_NE(KeyboardAlphabetTable[0].alphabet, nullptr);
    EXPECT_TRUE(FontPageCopies.empty());
    EXPECT_EQ(FontTable[3].font, nullptr);
    EXPECT_EQ(KitHost(), nullptr);
    EXPECT_EQ(PegThing::Presentation(), nullptr);
    EXPECT_EQ(PegThing::MessageQueue(), nullptr);
    EXPECT_EQ(PegThing::Screen(), nullptr);
}

TEST(WinMainTest, PrintScreenWritesTheLoginCapture) {
    class CapturingHost : public ClosingHost {
    public:
        bool Pump(bool wait) override {
            // The first pump sends only the Print Screen and returns true, so the loop goes on.
            // The next one finds the capture's box in front, notes and closes it, and asks the
            // program to close.
            if (!captured) {
                captured = true;
                input.PrintScreen();
                return true;
            }
            return ClosingHost::Pump(wait);
        }
        bool captured = false;
    } host;
    EXPECT_EQ(WinMain(&host), 0);
    EXPECT_EQ(host.files.count("Bitmaps_0/LOGIN.bmp"), 1u);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_TRUE(host.boxes[0].title == u"Bitmap created");
}
