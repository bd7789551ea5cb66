// The menu of the standard blood type: four buttons, each opening its screen for type 0 above
// the menu; no screen opens the menu itself, so the test adds it to the bar. Its picture is held
// by a reference and it reads whole under the layout check.

#include "setup/WinEditStdType.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "host/ReferenceCaptures.h"
#include "kit/PegButton.h"
#include "kit/PegLayoutCheck.h"
#include "setup/WinTypeParam.h"
#include "SetupFixture.h"

namespace {

class WinEditStdTypeTest : public SetupFixture {
protected:
    MonoPicture Picture() const {
        MonoPicture picture;
        picture.width = screen_->Width();
        picture.height = screen_->Height();
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) picture.black.push_back(screen_->Pixel(x, y) == BLACK ? 1 : 0);
        return picture;
    }
};

TEST_F(WinEditStdTypeTest, FourButtonsAndTheBarKeepsItsButtons) {
    auto* menu = Open<WinEditStdType>();
    EXPECT_EQ(menu->Id(), WID_LAB_PARAMETERS);
    EXPECT_EQ(menu->Form()->Notify(), 0u);
    ASSERT_EQ(navigationLog_.Count(MSG_FORM_CLOSED), 1);
    EXPECT_EQ(navigationLog_.received.back().data[0], 0);
    const std::u16string texts[] = {u"BLOOD TYPE", u"ALARMS", u"THRESHOLDS", u"LIMITS"};
    for (uint16_t i = 0; i < 4; ++i) {
        auto* button = dynamic_cast<PegButton*>(Field(menu, static_cast<uint16_t>(i + 1)));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->TextString(), texts[i]);
    }
}

TEST_F(WinEditStdTypeTest, EachButtonOpensItsScreenForTheStandardType) {
    auto* menu = Open<WinEditStdType>();
    const std::pair<uint16_t, uint16_t> cases[] = {
        {1, WID_LABO_PARAMETER}, {2, WID_ALARMS}, {3, WID_THRESHOLDS}, {4, WID_LIMITS}};
    for (const auto& [button, opens] : cases) {
        ClickNow(Field(menu, button));
        Pump();
        ASSERT_EQ(Current(), opens) << button;
        if (auto* types = dynamic_cast<WinTypeParam*>(navigation_->First())) {
            EXPECT_EQ(types->CurrentType(), 0);
        }
        navigation_->DestroyThing(navigation_->First());
        Pump();
        EXPECT_EQ(Current(), WID_LAB_PARAMETERS);
    }
}

TEST_F(WinEditStdTypeTest, ReadsWholeAndLooksAsItsReference) {
    Open<WinEditStdType>();
    screen_->Invalidate(PegRectangle(0, 0, 239, 319));
    manager_->Draw();
    EXPECT_TRUE(PegCheckLayout(manager_.get()).empty());

    const MonoPicture picture = Picture();
    const std::string reference = std::string(KORVEX_SETUP_REFERENCES) + "/EDIT_STD_TYPE.pbm";
    const std::vector<uint8_t> encoded = EncodePbm(picture);
    if (std::getenv("KORVEX_WRITE_REFERENCES")) {
        std::ofstream(reference, std::ios::binary)
            .write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    }
    std::ifstream file(reference, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    MonoPicture expected;
    ASSERT_TRUE(DecodePbm(bytes, expected)) << reference;
    if (!(expected == picture)) {
        // The new picture, to look at and, when it is right, to take as the reference (run the
        // test again with KORVEX_WRITE_REFERENCES=1).
        std::ofstream("EDIT_STD_TYPE.new.pbm", std::ios::binary)
            .write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
        ADD_FAILURE() << "the menu differs from " << reference << "; the new picture is EDIT_STD_TYPE.new.pbm";
    }
}

}  // namespace
