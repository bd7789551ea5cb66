/*
 * Keeps the typed text in hidden_ while the base edit field holds only mask characters. A key that
 * edits is applied to the hidden text first, using the caret and selection the base still has, and
 * then passed to the base, a typed character being replaced by the mask. The two lengths are
 * compared afterwards, and if they differ the hidden text is put back and the mask rebuilt from
 * it.
 */
#include "forms/PWString.h"

#include <algorithm>

#include "kit/PegConstants.h"
#include "kit/PegKeys.h"

PWString::PWString(const PegRectangle& rect, const char16_t* text, uint16_t id, uint32_t style, int maxLength,
                   char16_t maskChar)
    : PegEditField(rect, nullptr, id, style, maxLength), mask_(maskChar) {
    // The base was built without a text, so the plain one goes only to hidden_. The call needs
    // mask_ and the base's maximum length, both set by now.
    SetText(text);
    SetType(TYPE_MASKED_FIELD);
}

PWString::PWString(int x, int y, int width, const char16_t* text, uint16_t id, uint32_t style, int maxLength,
                   char16_t maskChar)
    : PegEditField(x, y, width, nullptr, id, style, maxLength), mask_(maskChar) {
    SetText(text);
    SetType(TYPE_MASKED_FIELD);
}

PWString::~PWString() { Wipe(); }

void PWString::Wipe() {
    // Through a volatile pointer, so the compiler cannot drop the clearing of a dying object.
    volatile char16_t* cells = hidden_.data();
    // Clears the whole array, not just length_ cells, so SetText can rely on zeros after the text
    // it copies.
    for (std::size_t i = 0; i < hidden_.size(); ++i) cells[i] = 0;
    length_ = 0;
}

int PWString::Limit() const { return std::min(MaxLength(), HIDDEN_CAPACITY); }

void PWString::ShowMask() {
    std::u16string shown(static_cast<std::size_t>(length_), mask_);
    // The base's SetText is named explicitly; the override would store the mask as the hidden text
    // and call back here.
    PegEditField::SetText(shown.c_str());
}

void PWString::SetText(const char16_t* text) {
    // The old text is wiped before the new one is read, so the argument must not be this field's
    // own Text().
    Wipe();
    if (text != nullptr) {
        int limit = Limit();
        while (length_ < limit && text[length_] != 0) {
            hidden_[static_cast<std::size_t>(length_)] = text[length_];
            ++length_;
        }
    }
    ShowMask();
}

void PWString::Erase(int start, int end) {
    start = std::clamp(start, 0, length_);
    end = std::clamp(end, start, length_);
    // Moves the tail with its terminator: erasing 1 to 3 of "abcdef" gives "adef". The fill below
    // then clears the cells left over behind it.
    std::copy(hidden_.begin() + end, hidden_.begin() + length_ + 1, hidden_.begin() + start);
    length_ -= end - start;
    std::fill(hidden_.begin() + length_, hidden_.end(), u'\0');
}

bool PWString::Insert(int at, char16_t character) {
    if (length_ >= Limit()) return false;
    at = std::clamp(at, 0, length_);
    // Copied from the back because the ranges overlap, the target lying one cell to the right.
    std::copy_backward(hidden_.begin() + at, hidden_.begin() + length_, hidden_.begin() + length_ + 1);
    hidden_[static_cast<std::size_t>(at)] = character;
    ++length_;
    hidden_[static_cast<std::size_t>(length_)] = 0;
    return true;
}

int32_t PWString::HandleKey(const PegMessageRecord& message) {
    const uint32_t code = static_cast<uint16_t>(message.param);
    // The marked part the edit field is about to replace or erase: the selection, or the whole
    // text in the replace-all state. Both texts lose the same part.
    const bool marked = HasSelection() || (IsReplaceAll() && length_ > 0);
    const int markStart = HasSelection() ? SelectionStart() : 0;
    const int markEnd = HasSelection() ? SelectionEnd() : length_;
    // Kept to undo the edit if the base does not follow it.
    const auto before = hidden_;
    const int beforeLength = length_;
    int expected = length_;

    if (code == PK_BACKSPACE) {
        if (marked) {
            Erase(markStart, markEnd);
        } else if (CaretMode() && CaretIndex() > 0) {
            // Backspace takes the character before the caret; Delete below takes the one at it.
            Erase(CaretIndex() - 1, CaretIndex());
        } else {
            return 0;
        }
        expected = length_;
    } else if (code == PK_DELETE) {
        if (length_ == 0) return 0;
        if (CaretMode() && !marked) {
            if (CaretIndex() >= length_) return 0;
            Erase(CaretIndex(), CaretIndex() + 1);
        } else if (marked) {
            Erase(markStart, markEnd);
        } else {
            return 0;
        }
        expected = length_;
    } else if (IsKeyCode(static_cast<int32_t>(code)) || code < 0x20) {
        // Other key codes and control characters go to the base as they are, and the hidden text
        // is not touched.
        return PegEditField::HandleMessage(message);
    } else if (IsStorableCharacter(code)) {
        // A full field still takes a character when a marked part makes room for it.
        if (!marked && length_ >= Limit()) return 0;
        int at = CaretIndex();
        if (marked) {
            // With 1 to 3 of "abcd" marked, typing X leaves "ad" and then "aXd", so the base must
            // report length 3.
            Erase(markStart, markEnd);
            at = markStart;
        }
        Insert(at, static_cast<char16_t>(code));
        expected = length_;
        PegMessageRecord masked = message;
        masked.param = mask_;
        PegEditField::HandleMessage(masked);
        if (Length() != expected) {
            hidden_ = before;
            length_ = beforeLength;
            ShowMask();
        }
        return 0;
    } else {
        // Neither stored nor shown.
        return 0;
    }
    PegEditField::HandleMessage(message);
    if (Length() != expected) {
        // The edit field did something else than mirrored; the mask follows the hidden text.
        hidden_ = before;
        length_ = beforeLength;
        ShowMask();
    }
    return 0;
}

void PWString::TakeFocus(const PegMessageRecord& message) {
    // Calls PegThing directly, passing over the edit field's own focus handling, because selection
    // and caret are set here. A stored text is selected whole, so the next character replaces it;
    // an empty field starts with a caret at 0.
    PegThing::HandleMessage(message);
    if (length_ > 0) {
        SetSelection(0, length_);
        SetMarked(true, true);
        SetCaretIndex(0);
        SetCaretMode(false);
    } else {
        SetSelection(0, 0);
        SetMarked(false, false);
        SetCaretMode(true);
        SetCaretIndex(0);
    }
    SetModified(false);
    Invalidate();
}

int32_t PWString::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_KEY:
        return HandleKey(message);
    case PM_GAIN_FOCUS:
        TakeFocus(message);
        return 0;
    default:
        return PegEditField::HandleMessage(message);
    }
}
