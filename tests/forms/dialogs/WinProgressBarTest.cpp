/*
 * Tests the progress window, its text line and its bar. RunProgress blocks until the window is
 * gone, so each test first queues steps, which the host runs one per turn while the window is
 * open. The window either counts by itself on timer ticks or follows MSG_PROGRESS messages until
 * MSG_PROGRESS_END. ProgressText and ProgressEndValue are globals through which the tests read the
 * line and the final value.
 */
#include "forms/dialogs/WinProgressBar.h"

#include <cstring>

#include "data/Memory.h"
#include "kit/PegProgressBar.h"
#include "tests/forms/FormFixture.h"

namespace {

class WinProgressBarTest : public FormFixture {
protected:
    // Each host turn notes the counter line when it changed, then advances one tick.
    void TickAndWatch(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            steps_.push_back([this] {
                std::u16string line(ProgressText);
                // Noting only changes keeps one entry for each text, however many ticks it stays.
                if (shown_.empty() || shown_.back() != line) shown_.push_back(line);
                host_.Input().Tick();
            });
        }
    }
    void Later(std::function<void()> step) { steps_.push_back(std::move(step)); }
    WinProgressBar* Window() const { return static_cast<WinProgressBar*>(manager_->FindWindowById(WID_BARGRAPH)); }

    // Posts a report to the window as the print job does, with an allocated text.
    void PostProgress(int32_t value, const char* counter) {
        PegMessageRecord message(MSG_PROGRESS, Window(), value);
        // The text is allocated because the message is handled after this function has returned;
        // the test does not free it itself.
        auto* text = static_cast<char*>(AllocateBlock(40));
        std::snprintf(text, 40, "%s", counter);
        message.SetDataPointer(0, text);
        queue_->Post(message);
    }

    std::vector<std::u16string> shown_;
};

TEST_F(WinProgressBarTest, SelfRunningWindowCountsToTheMaximumAndCloses) {
    // Set before the run: when the window closes by itself, RunProgress returns this value.
    ProgressEndValue = 7;
    TickAndWatch(40);
    EXPECT_EQ(RunProgress(526, 0, 100, 0), 7);
    EXPECT_EQ(Window(), nullptr);
    // An empty line before the first expiry, then 10 to 90; the window closes on showing 100.
    ASSERT_EQ(shown_.size(), 10u);
    EXPECT_EQ(shown_[0], u"");
    EXPECT_EQ(shown_[1], u"SAVING RESULT 0010 / 0100");
    EXPECT_EQ(shown_[9], u"SAVING RESULT 0090 / 0100");
    EXPECT_EQ(std::u16string(ProgressText), u"SAVING RESULT 0100 / 0100");
    // Ten expiries of three ticks each: the host turns left over were not needed.
    EXPECT_EQ(steps_.size(), 10u);
}

TEST_F(WinProgressBarTest, CountersOfTheOperations) {
    // The counter's form depends on the operation. For 523 the value selects a month, 10 giving 02
    // and 100 giving 11. An operation without a counter, such as 600, gives an empty text. The
    // others begin with the space that parts them from the operation's name.
    struct Case {
        int16_t operation;
        int32_t value;
        const char* counter;
    } cases[] = {
        {521, 30, " 10 : 030 / 100"}, {522, 40, " 040 / 100"},    {523, 10, " 2000/02"},
        {523, 100, " 2000/11"},       {524, 70, " 1 / 10"},       {525, 10, " 0010 / 0100"},
        {527, 40, " 2000/01/10"},     {528, 100, " 0100 / 0100"}, {600, 10, ""},
    };
    for (const Case& c : cases) {
        char text[40];
        FormatProgressCounter(c.operation, c.value, text, sizeof text);
        EXPECT_STREQ(text, c.counter) << c.operation;
    }
}

TEST_F(WinProgressBarTest, PrintJobReportsMoveTheBarAndTheEndValueCloses) {
    int32_t barValue = -1;
    Later([&] { PostProgress(50, " 02 / 04"); });
    // A separate step, so that the report posted by the first has been handled before the line and
    // the bar are read.
    Later([&] {
        shown_.push_back(ProgressText);
        barValue = Window()->Bar()->Value();
        PegMessageRecord end(MSG_PROGRESS_END, Window());
        // The end message carries the result: 5 is returned by RunProgress and also left in
        // ProgressEndValue.
        end.data[0] = 5;
        queue_->Post(end);
    });
    EXPECT_EQ(RunProgress(524, 0, 100, 0), 5);
    EXPECT_EQ(ProgressEndValue, 5u);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0], u"PRINTING PAGE 02 / 04");
    EXPECT_EQ(barValue, 50);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(WinProgressBarTest, ReportWithoutTextShowsTheOperationAlone) {
    std::u16string line;
    // No text is attached, so the line must hold the operation's name without a trailing space.
    Later([&] { queue_->Post(PegMessageRecord(MSG_PROGRESS, Window(), 20)); });
    Later([&] {
        line = ProgressText;
        manager_->DestroyThing(Window());
    });
    RunProgress(525, 0, 100, 0);
    EXPECT_EQ(line, u"READING RESULT");
}

TEST_F(WinProgressBarTest, LongCounterIsCut) {
    // The name has 14 characters and the counter 38, its leading space included. Together that is
    // 52, which is cut to 40.
    Later([&] { PostProgress(10, " 0123456789012345678901234567890123456"); });
    std::u16string line;
    Later([&] {
        line = ProgressText;
        manager_->DestroyThing(Window());
    });
    RunProgress(525, 0, 100, 0);
    EXPECT_EQ(line.size(), 40u);
    EXPECT_EQ(line.substr(0, 15), u"READING RESULT ");
}

TEST_F(WinProgressBarTest, WindowIsCentredWithEverythingInside) {
    PegRectangle rect;
    PegRectangle bar;
    Later([&] {
        // Copied while the window exists, because it is destroyed before RunProgress returns.
        rect = Window()->Rect();
        bar = Window()->Bar()->Rect();
        manager_->DestroyThing(Window());
    });
    RunProgress(522, 0, 100, 0);
    EXPECT_EQ(rect.Width(), 181);
    EXPECT_EQ(rect.Height(), 117);
    // On a screen of 240 by 320 the corner lies near 29, 101; one pixel of rounding is allowed.
    EXPECT_NEAR(rect.left, (240 - 181) / 2, 1);
    EXPECT_NEAR(rect.top, (320 - 117) / 2, 1);
    // The bar moved with the window.
    EXPECT_EQ(bar.left - rect.left, 84 - 66);
    EXPECT_EQ(bar.top - rect.top, 114 - 24);
}

}  // namespace
