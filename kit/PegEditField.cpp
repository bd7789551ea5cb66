/*
 * Implements a one-line input field that keeps its text twice: text_ for editing and buffer_, a
 * zero-terminated array of fixed size. StoreText writes both, and AdoptBuffer takes over what
 * buffer_ holds when the two differ; InsertCharacter, Backspace, DeleteAtCaret and Draw call it
 * before they use text_. Gaining the focus marks the whole text so that the next character
 * replaces it, and a caret key or a further touch switches to plain caret editing. modified_
 * gathers the user's changes until EndEdit reports them with one PS_TEXT_EDIT, on Enter or when
 * the focus is lost.
 */
#include "kit/PegEditField.h"

#include <algorithm>

#include "kit/KitDefaultFonts.h"
#include "kit/PegControlTypes.h"
#include "kit/PegKeys.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegWideText.h"

namespace {
constexpr int kDefaultMaxLength = 120;
}

PegEditField::PegEditField(const PegRectangle& rect, const char16_t* text, uint16_t id, uint32_t style, int maxLength)
    : PegTextThing(rect, nullptr, id, style | TT_COPY, KIT_FONT_EDIT) {
    // Init must come before SetText, which needs maxLength_ and the allocated buffer. With no
    // limit given, a text of 20 characters gets room for 120 and one of 150 gets room for 150.
    Init(maxLength > 0 ? maxLength : std::max<int>(kDefaultMaxLength, static_cast<int>(PegWideLength(text))));
    SetText(text);
}

PegEditField::PegEditField(int x, int y, int width, const char16_t* text, uint16_t id, uint32_t style, int maxLength)
    : PegEditField(PegRectangle(x, y, x + std::max(width, 1) - 1, y), text, id, style, maxLength) {
    // The first rectangle is one row high because the font is known only after the base is built.
    // A text height of 12 and a frame of 1 give 12 + 2 + 2 = 16 rows, y to y + 15.
    const int height = TextHeight() + 2 * FrameWidth() + 2;
    SetRect(PegRectangle(x, y, rect_.right, y + height - 1));
}

void PegEditField::Init(int maxLength) {
    SetType(TYPE_EDIT_FIELD);
    SetSignals(Signals() | (1u << PS_FOCUS) | (1u << PS_TEXT_EDIT));
    maxLength_ = maxLength;
    buffer_.assign(static_cast<size_t>(maxLength_) + 1, u'\0');
    hasText_ = true;
    SetStatusBits(PSF_ACCEPTS_FOCUS | PSF_SELECTABLE);
    if (style_ & (AF_ENABLED | AF_TAB_STOP)) SetStatusBits(PSF_TAB_STOP);
}

// Relies on the kit's key codes forming one run; a code added outside it could be typed into the
// text as a character.
bool PegEditField::IsKeyCode(int32_t code) { return code >= PK_DELETE && code <= PK_TOUCH_CALIBRATION; }

void PegEditField::StoreText(const std::u16string& text) {
    // Cutting to maxLength_ first keeps the copy and the zero after it inside buffer_. The caret
    // is left to the caller.
    text_ = text.substr(0, static_cast<size_t>(maxLength_));
    std::copy(text_.begin(), text_.end(), buffer_.begin());
    buffer_[text_.size()] = u'\0';
    hasText_ = true;
    Invalidate();
}

void PegEditField::AdoptBuffer() {
    // Forces an end inside the array, so that the length count cannot run past it.
    buffer_.back() = u'\0';
    const size_t length = PegWideLength(buffer_.data());
    // Returning without Invalidate matters because Draw calls this too: a repaint request from
    // each draw would keep the field repainting.
    if (length == text_.size() && std::equal(text_.begin(), text_.end(), buffer_.begin())) return;
    text_.assign(buffer_.data(), length);
    caret_ = std::min(caret_, Length());
    SetSelection(0, 0);
    Invalidate();
}

void PegEditField::SetText(const char16_t* text) {
    std::u16string wanted = text != nullptr ? std::u16string(text) : std::u16string();
    // The same text, with no caret, scroll or selection to put back, shows as it is.
    if (hasText_ && caret_ == 0 && firstShown_ == 0 && selStart_ == 0 && selEnd_ == 0 && !marked_ && !replaceAll_ &&
        caretMode_ && wanted.substr(0, static_cast<size_t>(maxLength_)) == text_ && buffer_[text_.size()] == u'\0' &&
        std::equal(text_.begin(), text_.end(), buffer_.begin()))
        return;
    StoreText(wanted);
    caret_ = 0;
    firstShown_ = 0;
    selStart_ = selEnd_ = 0;
    marked_ = replaceAll_ = false;
    caretMode_ = true;
}

void PegEditField::SetCaretIndex(int index) {
    caret_ = std::clamp(index, 0, Length());
    Invalidate();
}

void PegEditField::SetCaretMode(bool on) {
    caretMode_ = on;
    Invalidate();
}

void PegEditField::SetSelection(int start, int end) {
    start = std::clamp(start, 0, Length());
    end = std::clamp(end, 0, Length());
    // SetSelection(5, 2) selects the same range as (2, 5); the end is exclusive, so that is
    // characters 2, 3 and 4.
    if (end < start) std::swap(start, end);
    selStart_ = start;
    selEnd_ = end;
    Invalidate();
}

void PegEditField::SelectAll() { SetSelection(0, Length()); }

void PegEditField::SetMarked(bool marked, bool replaceAll) {
    marked_ = marked;
    replaceAll_ = replaceAll;
    Invalidate();
}

void PegEditField::LeaveMarkedState() {
    marked_ = false;
    replaceAll_ = false;
    caretMode_ = true;
}

void PegEditField::DeleteSelection() {
    std::u16string text = text_;
    // From "12345" with 1 to 3 selected, "145" remains and the caret stands at 1.
    text.erase(static_cast<size_t>(selStart_), static_cast<size_t>(selEnd_ - selStart_));
    caret_ = selStart_;
    selStart_ = selEnd_ = 0;
    StoreText(text);
    modified_ = true;
}

bool PegEditField::InsertCharacter(char16_t character) {
    AdoptBuffer();
    if (replaceAll_ || HasSelection()) {
        // replaceAll_ can be set while nothing is selected, since AdoptBuffer drops the selection
        // when the text has changed; the whole text is then selected here.
        if (!HasSelection()) SelectAll();
        DeleteSelection();
    } else if (Length() >= maxLength_) {
        return false;
    }
    LeaveMarkedState();
    std::u16string text = text_;
    if (static_cast<int>(text.size()) >= maxLength_) return false;
    text.insert(text.begin() + caret_, character);
    StoreText(text);
    ++caret_;
    modified_ = true;
    return true;
}

void PegEditField::Backspace() {
    AdoptBuffer();
    if (replaceAll_ || HasSelection()) {
        if (!HasSelection()) SelectAll();
        DeleteSelection();
        LeaveMarkedState();
        return;
    }
    if (!caretMode_ || caret_ <= 0) return;
    std::u16string text = text_;
    text.erase(static_cast<size_t>(caret_ - 1), 1);
    --caret_;
    StoreText(text);
    modified_ = true;
}

void PegEditField::DeleteAtCaret() {
    AdoptBuffer();
    if (text_.empty()) return;
    if (caretMode_ && !replaceAll_ && !HasSelection()) {
        if (caret_ >= Length()) return;
        std::u16string text = text_;
        text.erase(static_cast<size_t>(caret_), 1);
        StoreText(text);
        modified_ = true;
        return;
    }
    if (replaceAll_ || HasSelection()) {
        if (!HasSelection()) SelectAll();
        DeleteSelection();
        LeaveMarkedState();
    }
}

int32_t PegEditField::PassToParent(const PegMessageRecord& message) {
    if (Parent() == nullptr) return 0;
    if (PegPresentationManager* pm = Presentation()) return pm->Deliver(Parent(), message);
    return Parent()->HandleMessage(message);
}

void PegEditField::EndEdit() {
    if (!modified_) return;
    // Cleared first: the form's check may move the focus, which would report the edit again.
    modified_ = false;
    PostSignal(PS_TEXT_EDIT);
}

int32_t PegEditField::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_GAIN_FOCUS: {
        // The base handling reports PS_FOCUS; the marked state is set up after it.
        const int32_t result = PegThing::HandleMessage(message);
        AdoptBuffer();
        // A field holding "120" is marked from 0 to 3 with the caret hidden; typing 5 then deletes
        // the selection and leaves "5" with the caret at 1.
        if (!text_.empty()) {
            SelectAll();
            marked_ = replaceAll_ = true;
            caret_ = 0;
            caretMode_ = false;
        } else {
            SetSelection(0, 0);
            marked_ = replaceAll_ = false;
            caret_ = 0;
            caretMode_ = true;
        }
        firstShown_ = 0;
        // A new edit starts here, so earlier changes are not reported when this focus ends.
        modified_ = false;
        Invalidate();
        return result;
    }
    case PM_LOSE_FOCUS: {
        const int32_t result = PegThing::HandleMessage(message);
        Invalidate();
        EndEdit();
        return result;
    }
    case PM_LEFT_DOWN:
        if (!(style_ & AF_ENABLED) && !(style_ & AF_TAB_STOP)) return 0;
        // The first touch only brings the focus, which marks the text; placing the caret takes
        // another touch.
        if (!HasFocus()) {
            if (Presentation() != nullptr && (Status() & PSF_ACCEPTS_FOCUS)) Presentation()->FocusThing(this);
            return 0;
        }
        // A touch in a focused field places the caret there.
        AdoptBuffer();
        SetSelection(0, 0);
        LeaveMarkedState();
        caret_ = IndexAtPixel(message.point.x);
        Invalidate();
        return 0;
    case PM_LEFT_UP:
    case PM_POINTER_MOVE:
        return 0;
    case PM_KEY: {
        const int32_t key = message.param;
        switch (key) {
        case PK_BACKSPACE:
            Backspace();
            return 0;
        case PK_DELETE:
            DeleteAtCaret();
            return 0;
        case PK_HOME:
        case PK_END:
        case PK_LEFT:
        case PK_RIGHT: {
            AdoptBuffer();
            // Read before the selection is cleared. An arrow key on a selection goes to its edge
            // instead of one step: with 0 to 3 selected, left gives 0 and right gives 3.
            const int from = HasSelection() ? (key == PK_LEFT ? selStart_ : selEnd_) : caret_;
            const bool wasMarked = HasSelection();
            SetSelection(0, 0);
            LeaveMarkedState();
            if (key == PK_HOME) caret_ = 0;
            else if (key == PK_END) caret_ = Length();
            else if (wasMarked) caret_ = from;
            else caret_ = std::clamp(from + (key == PK_LEFT ? -1 : 1), 0, Length());
            Invalidate();
            return 0;
        }
        case PK_CR:
            // Enter ends the edit first and then goes on to the parent; a later loss of focus
            // finds modified_ cleared and reports nothing more.
            EndEdit();
            return PassToParent(message);
        default:
            break;
        }
        if (key < 0x20 || IsKeyCode(key) || key > 0xFFFF) return PassToParent(message);
        InsertCharacter(static_cast<char16_t>(key));
        return 0;
    }
    default:
        return PegTextThing::HandleMessage(message);
    }
}

int PegEditField::CaretPixel() const {
    const PegScreen* screen = Screen();
    const PegRectangle& client = ClientRect();
    if (screen == nullptr || font_ == nullptr) return client.left + 1;
    // Measures only the characters from firstShown_ to the caret, so firstShown_ must not be
    // greater than caret_; Draw clamps both before it calls this.
    return client.left + 1 + screen->TextWidth(text_.c_str() + firstShown_, font_, caret_ - firstShown_);
}

int PegEditField::IndexAtPixel(int x) const {
    const PegScreen* screen = Screen();
    if (screen == nullptr || font_ == nullptr) return Length();
    int left = ClientRect().left + 1;
    for (int i = firstShown_; i < Length(); ++i) {
        const int width = PegScreen::GlyphWidth(font_, text_[static_cast<size_t>(i)]);
        // The nearer edge of a glyph wins: with 8-pixel glyphs starting at 11, a touch at 14 gives
        // the first index shown and one at 15 the next.
        if (x < left + width / 2) return i;
        left += width;
    }
    return Length();
}

void PegEditField::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    AdoptBuffer();
    screen->BeginDraw(this);
    const uint8_t fill = RoleColor(PCI_NORMAL);
    const uint8_t ink = RoleColor(PCI_NTEXT);
    screen->DrawRectangle(this, rect_, PegColorRecord(ink, fill, CF_FILL), FrameWidth());
    const PegRectangle& client = ClientRect();
    if (font_ != nullptr) {
        // Scroll the text sideways so that the caret stays inside the field.
        caret_ = std::clamp(caret_, 0, Length());
        // Moves the view left when the caret lies before it; the loop then moves it right as
        // needed. With 8-pixel glyphs, a client area from 0 to 41 and the caret at 6, the caret
        // pixel goes from 49 to 41 to 33, so two characters are scrolled out.
        firstShown_ = std::clamp(firstShown_, 0, caret_);
        while (firstShown_ < caret_ && CaretPixel() > client.right - 1) ++firstShown_;
        const int y = client.top + (client.Height() - screen->TextHeight(font_)) / 2;
        int x = client.left + 1;
        PegScreen::PageCursor pages(font_);
        auto widthOf = [&](char16_t c) {
            const PegFontRecord* page = pages.Find(c);
            // An offsets entry is where a glyph starts, so the next entry minus this one is its
            // width; characters without a page count as 0.
            return page && page->offsets ? page->offsets[c - page->first + 1] - page->offsets[c - page->first] : 0;
        };
        const bool focused = HasFocus();
        auto selected = [&](int i) { return focused && i >= selStart_ && i < selEnd_; };
        for (int i = firstShown_; i < Length() && x <= client.right;) {
            const char16_t c = text_[static_cast<size_t>(i)];
            if (!selected(i) && c != 0) {
                // The characters up to the next selected one, each starting inside the field, in
                // one call.
                const int from = i;
                const int left = x;
                for (; i < Length() && x <= client.right && !selected(i) && text_[static_cast<size_t>(i)] != 0; ++i)
                    x += widthOf(text_[static_cast<size_t>(i)]);
                screen->DrawText(this, PegPoint(left, y), text_.data() + from,
                                 PegColorRecord(RoleColor(PCI_NTEXT), RoleColor(PCI_NORMAL)), font_, i - from);
                continue;
            }
            const int width = widthOf(c);
            const uint8_t back = RoleColor(selected(i) ? PCI_SELECTED : PCI_NORMAL);
            const uint8_t fore = RoleColor(selected(i) ? PCI_STEXT : PCI_NTEXT);
            if (selected(i)) {
                screen->DrawRectangle(this, PegRectangle(x, y, x + width - 1, y + screen->TextHeight(font_) - 1),
                                      PegColorRecord(back, back, CF_FILL), 0);
            }
            // c is a single character with no zero after it, so the count of 1 is required.
            screen->DrawText(this, PegPoint(x, y), &c, PegColorRecord(fore, back), font_, 1);
            x += width;
            ++i;
        }
        if (HasFocus() && caretMode_) {
            const int cx = CaretPixel();
            screen->DrawLine(this, cx, client.top + 1, cx, client.bottom - 1, PegColorRecord(ink, fill));
        }
    }
    DrawChildren();
    screen->EndDraw();
}
