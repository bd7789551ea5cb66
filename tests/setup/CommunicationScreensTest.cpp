// The communication and network screens over the kit's fixture, and the network settings check.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/Globals.h"
#include "kit/PegEditField.h"
#include "kit/PegRadioButton.h"
#include "setup/WinEditConnex.h"
#include "setup/WinEditNet.h"
#include "setup/WinEditSerial.h"
#include "SetupFixture.h"

namespace {

// Control ids: the row's position in the table plus 1.
constexpr uint16_t CONNEX_HOST_NET = 3;
constexpr uint16_t CONNEX_NONE = 5;
constexpr uint16_t CONNEX_DELAY = 10;
constexpr uint16_t CONNEX_SERIAL_PARAM = 12;
// The NET_..._FIELD constants are row positions, hence the + 1 for an id. An address has one
// control per octet, so + 3 from the gateway's row is its third octet.
constexpr uint16_t NET_HOST_PORT = NET_HOST_PORT_FIELD + 1;
constexpr uint16_t NET_GATEWAY_THIRD = NET_GATEWAY_FIELD + 3;
constexpr uint16_t NET_MAC = NET_MAC_FIELD + 1;

// A coherent entry that passes the check, so a case needs to spoil just the one thing it is about.
// Value-initialised, so members not set here are 0.
NetEntry DefaultEntry() {
    NetEntry entry{};
    const uint16_t host[4] = {192, 168, 0, 103}, address[4] = {192, 168, 0, 200}, mask[4] = {255, 255, 255, 0},
                   gateway[4] = {192, 168, 0, 1};
    std::memcpy(entry.HostAddress, host, sizeof host);
    std::memcpy(entry.InstrumentAddress, address, sizeof address);
    std::memcpy(entry.Mask, mask, sizeof mask);
    std::memcpy(entry.Gateway, gateway, sizeof gateway);
    // Six groups of two digits with five dots are 17 characters, and the terminator makes 18.
    std::strcpy(entry.MacText, "02.4B.52.58.00.18");
    entry.HostPort = 1200;
    entry.InstrumentPort = INSTRUMENT_PORT;
    return entry;
}

// Takes a reference to an array of exactly four, so an array of another length does not compile.
void SetQuad(uint16_t (&octets)[4], uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    octets[0] = a;
    octets[1] = b;
    octets[2] = c;
    octets[3] = d;
}

// CheckNetworkSettings returns the row position of the first wrong field, or -1 for none. The
// cases with two faults fix the order: a MAC of all FF is reported before a wrong host, but a MAC
// of five groups only after it. Several malformed MAC texts are 17 characters long like a good
// one, so a length test alone would let them pass.
TEST(CheckNetworkSettingsTest, NamesTheFirstFieldFoundWrong) {
    struct Case {
        const char* what;
        void (*change)(NetEntry&);
        int32_t field;
    } cases[] = {
        {"the start-up settings", [](NetEntry&) {}, -1},
        {"host 0.0.0.0", [](NetEntry& e) { SetQuad(e.HostAddress, 0, 0, 0, 0); }, NET_HOST_ADDRESS_FIELD},
        {"host 255.255.255.255", [](NetEntry& e) { SetQuad(e.HostAddress, 255, 255, 255, 255); },
         NET_HOST_ADDRESS_FIELD},
        {"instrument 0.0.0.0", [](NetEntry& e) { SetQuad(e.InstrumentAddress, 0, 0, 0, 0); },
         NET_INSTRUMENT_ADDRESS_FIELD},
        {"instrument 255.255.255.255", [](NetEntry& e) { SetQuad(e.InstrumentAddress, 255, 255, 255, 255); },
         NET_INSTRUMENT_ADDRESS_FIELD},
        {"instrument of no class", [](NetEntry& e) { e.InstrumentAddress[0] = 224; }, NET_INSTRUMENT_ADDRESS_FIELD},
        {"mask 0.0.0.0", [](NetEntry& e) { SetQuad(e.Mask, 0, 0, 0, 0); }, NET_MASK_FIELD},
        {"mask not contiguous", [](NetEntry& e) { SetQuad(e.Mask, 255, 0, 255, 0); }, NET_MASK_FIELD},
        {"mask below the class", [](NetEntry& e) { SetQuad(e.Mask, 255, 255, 0, 0); }, NET_MASK_FIELD},
        {"mask last octet above 252", [](NetEntry& e) { e.Mask[3] = 254; }, NET_MASK_FIELD},
        {"gateway 0.0.0.0", [](NetEntry& e) { SetQuad(e.Gateway, 0, 0, 0, 0); }, NET_GATEWAY_FIELD},
        {"gateway outside", [](NetEntry& e) { e.Gateway[2] = 1; }, NET_GATEWAY_FIELD},
        {"gateway masking to 0", [](NetEntry& e) { SetQuad(e.Gateway, 192, 0, 0, 1); }, NET_GATEWAY_FIELD},
        {"gateway inside", [](NetEntry& e) { e.Gateway[3] = 254; }, -1},
        {"MAC all 0", [](NetEntry& e) { std::strcpy(e.MacText, "00.00.00.00.00.00"); }, NET_MAC_FIELD},
        {"MAC all FF, before a wrong host",
         [](NetEntry& e) {
             std::strcpy(e.MacText, "FF.FF.FF.FF.FF.FF");
             SetQuad(e.HostAddress, 0, 0, 0, 0);
         },
         NET_MAC_FIELD},
        {"MAC of five groups", [](NetEntry& e) { std::strcpy(e.MacText, "02.4B.52.58.00"); }, NET_MAC_FIELD},
        {"MAC of five groups, after a wrong host",
         [](NetEntry& e) {
             std::strcpy(e.MacText, "02.4B.52.58.00");
             SetQuad(e.HostAddress, 0, 0, 0, 0);
         },
         NET_HOST_ADDRESS_FIELD},
        {"MAC of seven groups", [](NetEntry& e) { std::strcpy(e.MacText, "2.4B.52.58.0.18.1"); }, NET_MAC_FIELD},
        {"MAC with a G", [](NetEntry& e) { std::strcpy(e.MacText, "02.4B.52.58.00.1G"); }, NET_MAC_FIELD},
        {"MAC with three digits", [](NetEntry& e) { std::strcpy(e.MacText, "02.4B.52.58.0.118"); }, NET_MAC_FIELD},
        {"MAC with trailing text", [](NetEntry& e) { std::strcpy(e.MacText, "02.4B.52.58.00.18 "); }, NET_MAC_FIELD},
        {"MAC in lower case", [](NetEntry& e) { std::strcpy(e.MacText, "02.4b.52.58.0a.18"); }, -1},
    };
    for (const Case& c : cases) {
        // A new entry for each case, so that no change carries over into the next.
        NetEntry entry = DefaultEntry();
        c.change(entry);
        EXPECT_EQ(CheckNetworkSettings(entry), c.field) << c.what;
    }
}

using CommunicationScreensTest = SetupFixture;

// The mode follows the radio button's position: id 3 commits mode 1 and id 5 commits mode 3. Only
// mode 3, the one for no link, switches the serial link off here.
TEST_F(CommunicationScreensTest, TheChosenModeIsCommittedWithTheSerialLinkSwitch) {
    struct Case {
        uint16_t radio;
        uint8_t mode;
        uint8_t enabled;
    } cases[] = {{CONNEX_HOST_NET, 1, 1}, {CONNEX_NONE, 3, 0}};
    // Starts from a mode that neither case chooses, so each pass makes a real change and VALID
    // asks its question.
    SetupData.Connex.ComMode = 0;
    for (const Case& c : cases) {
        auto* screen = Open<WinEditConnex>();
        ClickNow(Field(screen, c.radio));
        Answer(YES_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
        EXPECT_FALSE(Shown(WID_COMMUNICATION));
        EXPECT_EQ(SetupData.Connex.ComMode, c.mode);
        EXPECT_EQ(SetupData.Serial.Enabled, c.enabled);
    }
}

// Choosing mode 1 would commit Enabled as 1. With 0 stored beside it, a commit that derived the
// switch again from an unchanged mode would show up as a 1.
TEST_F(CommunicationScreensTest, OtherFieldsAloneLeaveTheModeAndTheSerialLinkSwitch) {
    SetupData.Connex.ComMode = 1;
    SetupData.Serial.Enabled = 0;  // out of step on purpose: nothing here may touch it
    auto* screen = Open<WinEditConnex>();
    EXPECT_TRUE(static_cast<PegRadioButton*>(Field(screen, CONNEX_HOST_NET))->IsSelected());
    Enter(screen, CONNEX_DELAY, u"500");
    Answer(YES_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_EQ(SetupData.Connex.DelayMs, 500);
    EXPECT_EQ(SetupData.Connex.ComMode, 1);
    EXPECT_EQ(SetupData.Serial.Enabled, 0);
}

// The two values lie one step outside the limits of 100 and 10000.
TEST_F(CommunicationScreensTest, DelayOutsideItsRangeIsRefused) {
    for (const char16_t* delay : {u"99", u"10001"}) {
        // Emptied for each pass, so that the size below counts this refusal alone.
        boxes_.clear();
        auto* screen = Open<WinEditConnex>();
        Enter(screen, CONNEX_DELAY, delay);
        Answer(OK_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, u"INPUT PARAMETER DELAY (ms) IS WRONG.\rIT MUST BE BETWEEN 100.00 AND 10000.00.");
        // The refused text is replaced by the stored value, padded on the left to five characters.
        EXPECT_EQ(static_cast<PegEditField*>(Field(screen, CONNEX_DELAY))->TextString(), u" 2000");
        EXPECT_EQ(SetupData.Connex.DelayMs, 2000);
        // A refusal leaves the screen open, so it is removed by hand before the next pass.
        navigation_->DestroyThing(screen);
        Pump();
    }
}

TEST_F(CommunicationScreensTest, UncoveredTheCommunicationScreenTakesTheBarsButtonsBack) {
    auto* screen = Open<WinEditConnex>();
    ClickNow(Field(screen, CONNEX_SERIAL_PARAM));
    ASSERT_EQ(Current(), WID_SERIAL_PARAM);
    // The cast relies on the ASSERT above, which has stopped the test unless the serial screen is
    // on top.
    auto* serial = static_cast<SetupScreen*>(navigation_->First());
    ClickNow(Field(serial, BUTTON_VALID));
    EXPECT_EQ(Current(), WID_COMMUNICATION);
    // An ASSERT and not an EXPECT, because back() on an empty log is undefined. The last message
    // must be the form notice sent when the serial screen closes and uncovers this one.
    ASSERT_FALSE(navigationLog_.received.empty());
    EXPECT_EQ(navigationLog_.received.back().type, MSG_FORM_OPENED);
}

TEST_F(CommunicationScreensTest, HostFieldsAloneAreWrittenWithoutANotice) {
    auto* screen = Open<WinEditNet>();
    Enter(screen, NET_HOST_PORT, u"1300");
    Answer(YES_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_FALSE(Shown(WID_NET_PARAM));
    // The single box is the save question. The host's port is not one of the instrument's own
    // settings, so no restart notice follows.
    EXPECT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(SetupData.Net.HostPort, 1300);
    EXPECT_STREQ(SetupData.Net.HostAddress, "192.168.0.103");
    EXPECT_STREQ(SetupData.Net.Gateway, "192.168.0.1");
}

TEST_F(CommunicationScreensTest, TheNetworkScreenShowsTheStoredSettings) {
    auto* screen = Open<WinEditNet>();
    // Casts to the common text class, so that it reads edit fields and plain texts alike; a
    // missing control gives an empty text.
    auto text = [screen](uint16_t id) {
        auto* thing = dynamic_cast<PegTextThing*>(Field(screen, id));
        return thing ? thing->TextString() : std::u16string();
    };
    EXPECT_EQ(text(NET_MAC), u"02.4B.52.58.00.18");
    EXPECT_EQ(text(NET_INSTRUMENT_ADDRESS_FIELD + 4), u"200");
    // The instrument's port is shown, not edited.
    EXPECT_EQ(text(NET_MAC - 2), u"3000 ");
    // The text compared above proves that the control exists, so a null here can only mean it is
    // not an edit field.
    EXPECT_EQ(dynamic_cast<PegEditField*>(Field(screen, NET_MAC - 2)), nullptr);
}

TEST_F(CommunicationScreensTest, AnInstrumentFieldWritesTheInstrumentsSettingsWithOneNotice) {
    auto* screen = Open<WinEditNet>();
    Enter(screen, NET_GATEWAY_THIRD + 1, u"254");
    Enter(screen, NET_MAC, u"02.4b.52.58.0a.18");
    Answer(YES_BUTTON);
    Answer(OK_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_FALSE(Shown(WID_NET_PARAM));
    // Two boxes: the save question, then one notice although two instrument fields changed. The
    // ASSERT guards the indexing below.
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].title, u"INFORMATION");
    EXPECT_EQ(boxes_[1].text, u"NEW SETTING WILL BE AVAILABLE AFTER SYSTEM REBOOT.");
    EXPECT_STREQ(SetupData.Net.Gateway, "192.168.0.254");
    EXPECT_STREQ(SetupData.Net.AutomatonAddress, "192.168.0.200");
    // The fifth group was typed as 0a; it is stored as a byte, so the case of the typed letters is
    // lost and the screen shows capitals later.
    EXPECT_EQ(SetupData.Net.Mac[4], 0x0A);
    // The host's settings were not edited and keep their stored values.
    EXPECT_EQ(SetupData.Net.HostPort, 1200);
    // Shown in capitals when the screen opens again.
    auto* again = Open<WinEditNet>();
    EXPECT_EQ(static_cast<PegEditField*>(Field(again, NET_MAC))->TextString(), u"02.4B.52.58.0A.18");
}

TEST_F(CommunicationScreensTest, AnIncoherentGatewayIsRefusedAndAskedAgain) {
    auto* screen = Open<WinEditNet>();
    Enter(screen, NET_GATEWAY_THIRD, u"1");
    // The second VALID comes without new typing. It must ask and refuse again, which shows that a
    // refusal neither accepts the entry nor marks it as saved.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Answer(YES_BUTTON);
        Answer(OK_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
    }
    // Two boxes for each attempt, question then refusal: indexes 0 and 1 for the first, 2 and 3
    // for the second.
    ASSERT_EQ(boxes_.size(), 4u);
    EXPECT_EQ(boxes_[1].title, u"INPUT ERROR");
    EXPECT_EQ(boxes_[1].text, u"PARAMETER GATEWAY IS NOT COHERENT");
    EXPECT_EQ(boxes_[2].text, u"DO YOU WANT TO SAVE MODIFICATIONS ?");
    EXPECT_EQ(boxes_[3].text, u"PARAMETER GATEWAY IS NOT COHERENT");
    EXPECT_TRUE(Shown(WID_NET_PARAM));
    EXPECT_STREQ(SetupData.Net.Gateway, "192.168.0.1");
    // The working entry is back at the stored octet after the refusal, so the rejected 1 cannot
    // reach a later commit.
    EXPECT_EQ(NetWorkingEntry.Gateway[2], 0);
}

TEST_F(CommunicationScreensTest, SavedNetworkSettingsDestroyedFromOutsideAreWrittenWithoutTheirNotice) {
    auto* screen = Open<WinEditNet>();
    NetWorkingEntry.Gateway[3] = 254;
    // As after a saved VALID whose close did not come: the commit runs on PM_DESTROY.
    Enter(screen, NET_GATEWAY_THIRD + 1, u"254");
    // These two calls stand in for VALID: the fields go into the working entry and the form is
    // marked as modified. PM_DESTROY then finds something to commit.
    screen->Form()->StoreFields();
    screen->Form()->SetModified();
    navigation_->DestroyThing(screen);
    Pump();
    // The commit itself runs, but the restart notice is left out, since no box may run while a
    // window is being destroyed.
    EXPECT_TRUE(boxes_.empty());
    EXPECT_STREQ(SetupData.Net.Gateway, "192.168.0.254");
}

}  // namespace
