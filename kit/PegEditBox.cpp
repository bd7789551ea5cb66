/*
 * Adds a caret and typing to the text box. Changed text is built as a copy and handed to
 * StoreText, and caret_ is kept between 0 and the text length. Key handling sets modified_, and
 * losing the focus turns it into one PS_TEXT_EDIT; text set through SetText, AppendText or a
 * direct InsertChar leaves modified_ alone.
 */
#include "kit/PegEditBox.h"

#include "kit/PegControlTypes.h"
#include "kit/PegEditField.h"
#include "kit/PegKeys.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"

PegEditBox::PegEditBox(const PegRectangle& rect, uint16_t id, uint32_t style, const char16_t* text, int maxChars)
    : PegTextBox(rect, id, style, text, maxChars), caret_(static_cast<int>(text_.size())) {
    SetType(TYPE_EDIT_BOX);
    SetSignals(Signals() | (1u << PS_TEXT_EDIT));
    SetStatusBits(PSF_ACCEPTS_FOCUS | PSF_SELECTABLE);
}

void PegEditBox::SetText(const char16_t* text) {
    PegTextBox::SetText(text);
    // The length is read back from text_ because the base decides what is stored.
    caret_ = static_cast<int>(text_.size());
}

void PegEditBox::AppendText(const char16_t* text, bool redraw) {
    PegTextBox::AppendText(text, redraw);
    caret_ = static_cast<int>(text_.size());
}

void PegEditBox::SetCaretIndex(int index) {
    caret_ = std::clamp(index, 0, static_cast<int>(text_.size()));
    Invalidate();
}

bool PegEditBox::InsertChar(char16_t character) {
    if (static_cast<int>(text_.size()) >= maxChars_) return false;
    // Inserting past the end of the string would be undefined behaviour, so the caret is clamped
    // again before use.
    caret_ = std::clamp(caret_, 0, static_cast<int>(text_.size()));
    std::u16string text = text_;
    text.insert(text.begin() + caret_, character);
    StoreText(std::move(text));
    ++caret_;
    return true;
}

int32_t PegEditBox::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_LEFT_DOWN:
        if (!HasFocus() && Presentation() != nullptr && (Status() & PSF_ACCEPTS_FOCUS))
            Presentation()->FocusThing(this);
        return 0;
    case PM_LOSE_FOCUS: {
        const int32_t result = PegTextBox::HandleMessage(message);
        if (modified_) {
            // Cleared before the signal, so that a focus change made in answer to it does not
            // report the same edit twice.
            modified_ = false;
            PostSignal(PS_TEXT_EDIT);
        }
        return result;
    }
    case PM_KEY: {
        const int32_t key = message.param;
        const int length = static_cast<int>(text_.size());
        switch (key) {
        case PK_BACKSPACE:
            if (caret_ > 0) {
                std::u16string text = text_;
                text.erase(static_cast<size_t>(caret_ - 1), 1);
                // The caret moves back with the text: "abc" with the caret at 2 becomes "ac" with
                // the caret at 1.
                --caret_;
                StoreText(std::move(text));
                modified_ = true;
            }
            return 0;
        case PK_DELETE:
            if (caret_ < length) {
                std::u16string text = text_;
                text.erase(static_cast<size_t>(caret_), 1);
                StoreText(std::move(text));
                modified_ = true;
            }
            return 0;
        case PK_LEFT:
            SetCaretIndex(caret_ - 1);
            return 0;
        case PK_RIGHT:
            SetCaretIndex(caret_ + 1);
            return 0;
        case PK_HOME:
            SetCaretIndex(0);
            return 0;
        case PK_END:
            SetCaretIndex(length);
            return 0;
        case PK_CR:
            if (InsertChar(u'\r')) modified_ = true;
            return 0;
        default:
            break;
        }
        // What arrives here is typed only if it is neither a control code nor a kit key code and
        // fits in a char16_t; the rest goes to the base.
        if (key < 0x20 || PegEditField::IsKeyCode(key) || key > 0xFFFF) return PegTextBox::HandleMessage(message);
        if (InsertChar(static_cast<char16_t>(key))) modified_ = true;
        return 0;
    }
    default:
        return PegTextBox::HandleMessage(message);
    }
}
