#pragma once
// The one-line entry: a caret, a selection, insert at the caret, Backspace, Delete, Home, End
// and the arrows. Taking the focus with a text marks the whole text (replace-all state): the next
// character or erase key acts on all of it. Signals: PS_FOCUS (1) when it takes the focus and
// PS_TEXT_EDIT (10) when its text was changed and the user pressed Enter or the focus went away.
// Enter, Esc, Tab, Up, Down, Page Up/Down and the function keys go on to the parent.
//
// The text lives in a buffer of maxLength + 1 characters made once, so its address stays the
// same for the life of the field (the on-screen keyboard points its copies at it).

#include <vector>

#include "kit/PegTextThing.h"

class PegEditField : public PegTextThing {
public:
    PegEditField(const PegRectangle& rect, const char16_t* text = nullptr, uint16_t id = 0,
                 uint32_t style = FF_RECESSED | AF_ENABLED | AF_TAB_STOP, int maxLength = 0);
    // Height from the font.
    PegEditField(int x, int y, int width, const char16_t* text = nullptr, uint16_t id = 0,
                 uint32_t style = FF_RECESSED | AF_ENABLED | AF_TAB_STOP, int maxLength = 0);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;
    // Replaces the text, cut to the maximum length; the caret goes to 0, no selection, the marked
    // states cleared. The modified flag is left alone: only the user modifies.
    void SetText(const char16_t* text) override;

    // The stable text buffer (always terminated).
    char16_t* TextBuffer() { return buffer_.data(); }
    const char16_t* TextBuffer() const { return buffer_.data(); }
    int MaxLength() const { return maxLength_; }
    int Length() const { return static_cast<int>(text_.size()); }

    int CaretIndex() const { return caret_; }
    void SetCaretIndex(int index);
    bool CaretMode() const { return caretMode_; }
    void SetCaretMode(bool on);
    int SelectionStart() const { return selStart_; }
    int SelectionEnd() const { return selEnd_; }
    bool HasSelection() const { return selEnd_ > selStart_; }
    // start == end clears it.
    void SetSelection(int start, int end);
    void SelectAll();
    bool IsMarked() const { return marked_; }
    bool IsReplaceAll() const { return replaceAll_; }
    void SetMarked(bool marked, bool replaceAll);
    bool IsModified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    // Editing steps, as the keys do them (also for subclasses that filter keys).
    bool InsertCharacter(char16_t character);
    void Backspace();
    void DeleteAtCaret();

    // Kit key codes in the range PK_DELETE..PK_TOUCH_CALIBRATION are keys, never characters.
    static bool IsKeyCode(int32_t code);

protected:
    // The text is written through here so the buffer and the text stay the same.
    void StoreText(const std::u16string& text);
    // A change made behind the field's back (through the buffer) is taken in.
    void AdoptBuffer();
    int CaretPixel() const;
    int IndexAtPixel(int x) const;
    void LeaveMarkedState();
    void DeleteSelection();

private:
    void Init(int maxLength);
    int32_t PassToParent(const PegMessageRecord& message);
    void EndEdit();

    std::vector<char16_t> buffer_;
    int maxLength_ = 0;
    int caret_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    int firstShown_ = 0;
    bool caretMode_ = true;
    bool marked_ = false;
    bool replaceAll_ = false;
    bool modified_ = false;
};
