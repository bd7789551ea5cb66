/*
 * Checks that an error code opens a message box with the catalogue's text and the title of the
 * chosen layout, that some codes and layouts open none, and that alarms raised by the data layer
 * arrive through a hook.
 */
#include "forms/dialogs/ErrorMessage.h"

#include "data/ErrorCatalogue.h"
#include "data/ErrorMessageHook.h"
#include "tests/forms/FormFixture.h"

namespace {

class ErrorMessageTest : public FormFixture {
protected:
    // The hook is global and would otherwise stay installed for later tests.
    ~ErrorMessageTest() override { SetErrorMessageHook(nullptr); }
};

TEST_F(ErrorMessageTest, ShownCodeShowsItsMessageInTheBoxOfItsLayout) {
    const std::u16string message = TextById(static_cast<int16_t>(ErrorCatalogue[SYSTEM_ERROR].MessageId));
    const char16_t* titles[] = {u"WARNING", u"ERROR", u"FATAL ERROR"};
    for (uint8_t layout = 0; layout < 3; ++layout) {
        // The answer is queued first because ShowErrorMessage returns only once its box is closed.
        Answer(OK_BUTTON);
        ShowErrorMessage(SYSTEM_ERROR, layout);
        ASSERT_EQ(boxes_.size(), layout + 1u);
        EXPECT_EQ(boxes_.back().title, titles[layout]);
        EXPECT_EQ(boxes_.back().text, message);
    }
    EXPECT_EQ(manager_->FindWindowById(WID_PROMPT), nullptr);
}

TEST_F(ErrorMessageTest, NothingIsShownForSilentUnknownCodesOrAnotherLayout) {
    // No answer is queued: a box that opened would end its run only at the host's close.
    ShowErrorMessage(ERR_SETUP_REPLACE, 0);
    ShowErrorMessage(168, 0);
    ShowErrorMessage(255, 1);
    ShowErrorMessage(SYSTEM_ERROR, 3);
    EXPECT_FALSE(host_.IsClosed());
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ErrorMessageTest, DataAlarmsShowThroughTheInstalledHook) {
    InstallShellMessageHooks();
    Answer(OK_BUTTON);
    // RaiseErrorMessage knows nothing of the forms; the hook installed above leads it to the same
    // box.
    RaiseErrorMessage(SYSTEM_ERROR, 1);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, u"ERROR");
}

}  // namespace
