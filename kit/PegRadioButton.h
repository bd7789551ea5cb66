#pragma once
// A round button with a caption; selecting it clears the radio buttons beside it (the same
// parent). A selection by the user reports PS_CLICKED to the parent.

#include "kit/PegButton.h"

class PegRadioButton : public PegButton {
public:
    // Enabled when the style holds AF_ENABLED or AF_TAB_STOP.
    PegRadioButton(const PegRectangle& rect, const char16_t* text, uint16_t id = 0,
                   uint32_t style = AF_TAB_STOP | TT_COPY);
    // Sized from its caption.
    PegRadioButton(int x, int y, const char16_t* text, uint16_t id = 0, uint32_t style = AF_TAB_STOP | TT_COPY);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    // Selecting clears the siblings; neither reports a signal.
    void SetSelected(bool selected);
    bool IsSelected() const { return selected_; }

private:
    void SelectByUser();
    bool selected_ = false;
};
