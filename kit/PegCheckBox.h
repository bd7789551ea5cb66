#pragma once
// A box with a caption that is checked and cleared by a touch; every change by the user
// reports PS_CLICKED to the parent.

#include "kit/PegButton.h"

class PegCheckBox : public PegButton {
public:
    // Enabled when the style holds AF_ENABLED or AF_TAB_STOP.
    PegCheckBox(const PegRectangle& rect, const char16_t* text, uint16_t id = 0, uint32_t style = AF_TAB_STOP);
    // Sized from its caption.
    PegCheckBox(int x, int y, const char16_t* text, uint16_t id = 0, uint32_t style = AF_TAB_STOP);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    // Sets the state without a signal: only the user's changes are reported.
    void SetChecked(bool checked);
    bool IsChecked() const { return checked_; }

private:
    void Toggle();
    bool checked_ = false;
};
