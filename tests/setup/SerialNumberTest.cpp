// The serial-number screen: both halves must be six digits; a saved entry writes the serial
// number and the printable serial.

#include "setup/WinEditSerialNumber.h"

#include <gtest/gtest.h>

#include <string>

#include "data/Globals.h"
#include "data/SerialUtils.h"
#include "kit/PegEditField.h"
#include "SetupFixture.h"

namespace {

constexpr uint16_t FIRST_HALF = 2;
constexpr uint16_t SECOND_HALF = 4;

// Fills all 14 places: the 13 characters of "010203-080900" and a terminating 0, with zeros after
// a shorter text. A text of 14 or more characters would leave no terminator.
void SetSerial(const char16_t* text) {
    std::u16string serial(text);
    for (size_t i = 0; i < 14; ++i) SetupData.InstrumentSerial[i] = i < serial.size() ? serial[i] : 0;
}

// The result points to the failing half inside the entry, or is null when both are good. When both
// fail the second is named, as with "12345" and "1234x6".
TEST(CheckSerialPartsTest, NamesTheHalfThatIsNotSixDigits) {
    struct Case {
        const char16_t* first;
        const char16_t* second;
        int failing;  // 0 none, 1 the first half, 2 the second
    } cases[] = {
        {u"000000", u"000000", 0}, {u"12345", u"000000", 1}, {u"12a456", u"000000", 1},
        {u"000000", u"99999", 2},  {u"12345", u"1234x6", 2}, {u"", u"", 2},
    };
    for (const Case& c : cases) {
        // Zeroed first, because copy() writes no terminator and a short half must end in zeros.
        SerialEntry entry{};
        std::u16string(c.first).copy(entry.First, SERIAL_HALF_LENGTH);
        std::u16string(c.second).copy(entry.Second, SERIAL_HALF_LENGTH);
        const char16_t* expected = c.failing == 0 ? nullptr : c.failing == 1 ? entry.First : entry.Second;
        // Compares addresses, not texts, so the result must point into this very entry. The trace
        // shows the code of the first character, 0 for an empty half.
        EXPECT_EQ(CheckSerialParts(entry), expected) << static_cast<int>(c.first[0]);
    }
}

class SerialNumberTest : public SetupFixture {
protected:
    // The order matters: the serial and the empty board number must be in place before the
    // printable serial is built, and the screen opens last so that it shows this serial.
    SerialNumberTest() {
        SetSerial(u"010203-080900");
        SetupData.BoardNumber[0] = '\0';
        BuildPrintableSerial();
        screen_ = Open<WinEditSerialNumber>();
    }
    // This overload hides the fixture's Enter, so the call has to name SetupFixture.
    void Enter(uint16_t id, const char16_t* text) { SetupFixture::Enter(screen_, id, text); }
    PegThing* Button(uint16_t id) { return screen_->Form()->FindChild(id, true); }
    // Compares the pointer without following it, so it can still be called after the screen has
    // closed.
    bool Shown() const { return navigation_->First() == screen_; }

    WinEditSerialNumber* screen_ = nullptr;
};

TEST_F(SerialNumberTest, ShowsTheHalvesOfTheSerialNumber) {
    EXPECT_EQ(screen_->Id(), WID_SERIAL_NUMBER);
    EXPECT_EQ(static_cast<PegEditField*>(Button(FIRST_HALF))->TextString(), u"010203");
    EXPECT_EQ(static_cast<PegEditField*>(Button(SECOND_HALF))->TextString(), u"080900");
    // No keyboard button: the halves are typed with keys.
    EXPECT_EQ(Button(BUTTON_KEYBOARD), nullptr);
}

TEST_F(SerialNumberTest, AHalfOfFiveDigitsIsRefused) {
    Enter(FIRST_HALF, u"12345");
    // The question about saving comes first and the digits are checked after YES, so the refusal
    // is the second box.
    Answer(YES_BUTTON);
    Answer(OK_BUTTON);
    ClickNow(Button(BUTTON_VALID));
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].title, u"INPUT ERROR");
    EXPECT_EQ(boxes_[1].text, u"PARAMETER SERIAL NUMBER: IS NOT COHERENT");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(std::u16string(SetupData.InstrumentSerial), u"010203-080900");
}

TEST_F(SerialNumberTest, SixZerosInBothHalvesAreWrittenWithThePrintableSerial) {
    Enter(FIRST_HALF, u"000000");
    Enter(SECOND_HALF, u"000000");
    Answer(YES_BUTTON);
    ClickNow(Button(BUTTON_VALID));
    EXPECT_FALSE(Shown());
    // The halves are joined again with the dash. All zeros is a valid number: the check asks for
    // six digits, not for a value above 0.
    EXPECT_EQ(std::u16string(SetupData.InstrumentSerial), u"000000-000000");
    // With no board number the printable serial takes both halves of the serial number.
    EXPECT_EQ(std::string(PrintableSerial), "000000-000000");
}

TEST_F(SerialNumberTest, EscLeavesBothSerialsAsTheyWere) {
    Enter(SECOND_HALF, u"111111");
    Answer(YES_BUTTON);
    ClickNow(Button(BUTTON_ESC));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(std::u16string(SetupData.InstrumentSerial), u"010203-080900");
    EXPECT_EQ(std::string(PrintableSerial), "010203-080900");
}

}  // namespace
