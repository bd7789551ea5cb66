#pragma once
// The kit's message box: a title, a text (a carriage return breaks a line) and, with MW_OK, one
// OK button (id PEG_BUTTON_CLOSE) that closes it.

#include <string>

#include "kit/PegWindow.h"

class PegMessageWindow : public PegWindow {
public:
    // Centred on the owner, or on the presentation manager without one. The icon is drawn at the
    // left of the text when given.
    PegMessageWindow(const char16_t* title, const char16_t* text, uint32_t style = MW_OK | FF_THICK,
                     PegThing* owner = nullptr, const PegBitmapRecord* icon = nullptr);
    void Draw() override;
    // The icon is drawn after the texts.
    bool LetsChildrenPaintAlone() const override { return icon_ == nullptr; }
    const std::u16string& Title() const { return title_; }
    const std::u16string& Message() const { return message_; }

private:
    std::u16string title_;
    std::u16string message_;
    const PegBitmapRecord* icon_;
    PegPoint iconAt_;
};
