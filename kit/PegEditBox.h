#pragma once
// A multi-line text box the user can type in. The caret follows the end of the text when the
// text is set or added to, so that InsertChar(13) followed by AppendText adds a new line.
// Enter inserts a line break. PS_TEXT_EDIT (10) is reported when the box loses the focus after
// a change.

#include "kit/PegTextBox.h"

class PegEditBox : public PegTextBox {
public:
    PegEditBox(const PegRectangle& rect, uint16_t id = 0, uint32_t style = FF_THIN | TT_COPY | AF_TAB_STOP,
               const char16_t* text = nullptr, int maxChars = 1000);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void SetText(const char16_t* text) override;

    // Inserts at the caret and moves the caret past it; false when the box is full.
    bool InsertChar(char16_t character);
    void AppendText(const char16_t* text, bool redraw = true);
    int CaretIndex() const { return caret_; }
    void SetCaretIndex(int index);
    bool IsModified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

private:
    int caret_ = 0;
    bool modified_ = false;
};
