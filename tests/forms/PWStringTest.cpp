/*
 * Drives a masked text field through focus, typed characters, editing keys, selections and
 * SetText. The field keeps two texts: TextString() gives the asterisks on display and Text() the
 * real characters. Every edit must change both alike, so the tests compare the hidden text with an
 * expected one and then check that the mask has the same length.
 */
#include "forms/PWString.h"

#include <string>

#include "kit/PegKeys.h"
#include "tests/kit_controls/ControlFixture.h"

namespace {

class PWStringTest : public ControlFixture {
protected:
    PWString* MakeField(const char16_t* text, int maxLength = 4) {
        auto* field = new PWString(PegRectangle(10, 10, 100, 23), text, 3, AF_TAB_STOP | FF_THIN, maxLength, u'*');
        field->SetSignals(0x0402);
        window_->AddChild(field);
        // Focus is taken away and the received messages are dropped, so a test sees only the
        // signals that its own focusing causes.
        Unfocus();
        window_->received.clear();
        return field;
    }
    static std::u16string Hidden(const PWString* field) {
        // Text() is null for an empty field, and a u16string must not be built from null.
        return field->Text() != nullptr ? std::u16string(field->Text()) : std::u16string();
    }
    static void ExpectInStep(const PWString* field) {
        EXPECT_EQ(field->TextString(), std::u16string(static_cast<size_t>(field->HiddenLength()), u'*'));
    }
};

TEST_F(PWStringTest, TypedTextIsMaskedAndAFullFieldRefuses) {
    PWString* field = MakeField(nullptr);
    EXPECT_EQ(field->Type(), TYPE_MASKED_FIELD);
    manager_.FocusThing(field);
    Type(u"ab1Z");
    EXPECT_EQ(field->TextString(), u"****");
    EXPECT_EQ(Hidden(field), u"ab1Z");
    Type(u"x");
    EXPECT_EQ(Hidden(field), u"ab1Z");
    ExpectInStep(field);
}

TEST_F(PWStringTest, RegainedFocusReplacesTheWholeText) {
    PWString* field = MakeField(u"ab");
    manager_.FocusThing(field);
    // The first character typed after focusing replaces "ab" with "c"; the next one is appended,
    // giving "cd".
    EXPECT_TRUE(field->IsReplaceAll());
    EXPECT_EQ(Signals(PS_FOCUS).size(), 1u);
    Type(u"c");
    EXPECT_EQ(Hidden(field), u"c");
    Type(u"d");
    EXPECT_EQ(Hidden(field), u"cd");
    ExpectInStep(field);
}

TEST_F(PWStringTest, EditingKeysActOnBothTexts) {
    struct Case {
        std::vector<int32_t> keys;
        const char16_t* hidden;
    };
    // Focusing selects the whole text, so a lone Backspace or Delete empties it, while Home or End
    // first drops that selection. Home, Right, Right puts the cursor behind b, and Backspace then
    // leaves "acd". 0x2000 and 0xFFFF are not accepted as characters.
    const Case cases[] = {
        {{PK_BACKSPACE}, u""},
        {{PK_DELETE}, u""},
        {{PK_HOME, PK_RIGHT, PK_RIGHT, PK_BACKSPACE}, u"acd"},
        {{PK_HOME, PK_DELETE}, u"bcd"},
        {{PK_END, PK_DELETE}, u"abcd"},
        {{PK_HOME, PK_BACKSPACE}, u"abcd"},
        {{PK_LEFT, PK_END, PK_F1, PK_INSERT}, u"abcd"},
        {{PK_HOME, PK_RIGHT, PK_BACKSPACE, u'X'}, u"Xbcd"},
        {{PK_END, PK_BACKSPACE, 0x4E2D}, u"abc\u4E2D"},
        {{PK_END, PK_BACKSPACE, 0x2000}, u"abc"},
        {{PK_END, PK_BACKSPACE, 0xFFFF}, u"abc"},
    };
    for (const Case& c : cases) {
        PWString* field = MakeField(u"abcd");
        manager_.FocusThing(field);
        for (int32_t key : c.keys) Key(key);
        EXPECT_EQ(Hidden(field), c.hidden);
        ExpectInStep(field);
        window_->DestroyThing(field);
        Pump();
    }
}

TEST_F(PWStringTest, PartialSelectionIsRemovedFromTheHiddenTextToo) {
    PWString* field = MakeField(u"abcd");
    manager_.FocusThing(field);
    Key(PK_HOME);
    // The selection covers positions 1 and 2, the end being exclusive: Z replaces "bc" and gives
    // "aZd". Selecting 0 to 2 then removes "aZ".
    field->SetSelection(1, 3);
    Type(u"Z");
    EXPECT_EQ(Hidden(field), u"aZd");
    ExpectInStep(field);
    field->SetSelection(0, 2);
    Key(PK_BACKSPACE);
    EXPECT_EQ(Hidden(field), u"d");
    ExpectInStep(field);
}

TEST_F(PWStringTest, SetTextClearsAndLimits) {
    PWString* field = MakeField(u"abcd");
    field->SetText(nullptr);
    EXPECT_EQ(field->Text(), nullptr);
    EXPECT_EQ(field->TextString(), u"");
    field->SetText(u"");
    EXPECT_EQ(field->Text(), nullptr);
    field->SetText(u"abcdefgh");
    EXPECT_EQ(Hidden(field), u"abcd");
    std::u16string longText(200, u'q');
    // A limit of 500 does not help beyond HIDDEN_CAPACITY: the 200 characters are cut there, and
    // the mask with them.
    PWString* wide = MakeField(nullptr, 500);
    wide->SetText(longText.c_str());
    EXPECT_EQ(wide->HiddenLength(), PWString::HIDDEN_CAPACITY);
    ExpectInStep(wide);
}

}  // namespace
