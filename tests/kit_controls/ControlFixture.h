#pragma once
// A kit of screen, queue and presentation manager with one recording window, and a fixed-width
// test font: every printable glyph is a 3 x 7 block followed by one blank column.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "kit/KitDefaultFonts.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegWindow.h"

struct TestFont {
    static constexpr int kFirst = 0x20;
    static constexpr int kLast = 0x7E;
    static constexpr int kCount = kLast - kFirst + 1;
    static constexpr int kWidth = 4;
    static constexpr int kHeight = 7;
    static constexpr int kBytesPerRow = (kCount * kWidth + 7) / 8;

    std::array<uint16_t, kCount + 1> offsets{};
    std::array<uint8_t, kBytesPerRow * kHeight> rows{};
    PegFontRecord font{};

    TestFont() {
        for (int i = 0; i <= kCount; ++i) offsets[static_cast<size_t>(i)] = static_cast<uint16_t>(i * kWidth);
        for (int c = 1; c < kCount; ++c) {  // the blank (c = 0) has no ink
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < 3; ++x) {
                    const int bit = c * kWidth + x;
                    rows[static_cast<size_t>(y * kBytesPerRow + bit / 8)] |= static_cast<uint8_t>(0x80 >> (bit % 8));
                }
            }
        }
        font = PegFontRecord{1, kHeight, 0, kHeight, kBytesPerRow, kFirst, kLast, offsets.data(), nullptr, rows.data()};
    }
};

// A window that keeps every signal and key that reaches it.
class RecordingWindow : public PegWindow {
public:
    explicit RecordingWindow(const PegRectangle& rect) : PegWindow(rect, FF_NONE) {}
    int32_t HandleMessage(const PegMessageRecord& message) override {
        if (IsSignal(message.type) || message.type == PM_KEY) {
            received.push_back(message);
            return 0;
        }
        return PegWindow::HandleMessage(message);
    }
    std::vector<PegMessageRecord> received;
};

class ControlFixture : public ::testing::Test {
protected:
    ControlFixture() : screen_(240, 320), manager_(PegRectangle(0, 0, 239, 319)) {
        for (int slot = 0; slot < KIT_FONT_SLOTS; ++slot) KitDefaultFonts[slot] = &font_.font;
        window_ = new RecordingWindow(PegRectangle(0, 0, 239, 319));
        manager_.AddChild(window_);
        sink_ = new PegThing(PegRectangle(230, 310, 239, 319), 99);
        sink_->SetStatusBits(PSF_TAB_STOP | PSF_DEFAULT_FOCUS | PSF_ACCEPTS_FOCUS);
        window_->AddChild(sink_);
        Pump();
    }
    // Moves the focus to a thing of no interest, as a touch elsewhere would.
    void Unfocus() {
        manager_.FocusThing(sink_);
        Pump();
    }
    ~ControlFixture() override {
        for (int slot = 0; slot < KIT_FONT_SLOTS; ++slot) KitDefaultFonts[slot] = nullptr;
    }

    // Dispatches everything queued and paints.
    void Pump() { manager_.DispatchPending(); }
    void Pointer(uint32_t type, int x, int y) {
        PegMessageRecord message(type);
        message.point = PegPoint(x, y);
        queue_.Post(message);
        Pump();
    }
    void Click(int x, int y) {
        Pointer(PM_LEFT_DOWN, x, y);
        Pointer(PM_LEFT_UP, x, y);
    }
    void Key(int32_t key) {
        queue_.Post(PegMessageRecord(PM_KEY, nullptr, key));
        Pump();
    }
    void Type(const char16_t* text) {
        for (; *text; ++text) Key(*text);
    }
    // The signals of one code that reached the window.
    std::vector<PegMessageRecord> Signals(uint16_t code) const {
        std::vector<PegMessageRecord> found;
        for (const PegMessageRecord& m : window_->received) {
            if (IsSignal(m.type) && SignalCode(m.type) == code) found.push_back(m);
        }
        return found;
    }
    uint8_t Pixel(int x, int y) const { return screen_.Pixel(x, y); }

    TestFont font_;
    PegScreen screen_;
    PegEventQueue queue_;
    PegPresentationManager manager_;
    RecordingWindow* window_ = nullptr;
    PegThing* sink_ = nullptr;
};
