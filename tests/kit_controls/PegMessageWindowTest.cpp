#include "kit/PegMessageWindow.h"

#include "ControlFixture.h"

class PegMessageWindowTest : public ControlFixture {
protected:
    // Pixels of the area that differ from its paper colour.
    int InkIn(const PegRectangle& area, uint8_t paper) const {
        int ink = 0;
        for (int y = area.top; y <= area.bottom; ++y)
            for (int x = area.left; x <= area.right; ++x) ink += Pixel(x, y) != paper;
        return ink;
    }
};

TEST_F(PegMessageWindowTest, DrawsItsTitleAndText) {
    auto* box = new PegMessageWindow(u"AB", u"ABC", MW_OK | FF_THICK);
    manager_.AddChild(box);
    Pump();
    // Children: the button, the title and the text, front to back.
    PegThing* title = box->Children()[1];
    PegThing* text = box->Children()[2];
    EXPECT_GT(InkIn(title->Rect(), BLACK), 0);  // white letters on the black title bar
    EXPECT_GT(InkIn(text->Rect(), WHITE), 0);
}
