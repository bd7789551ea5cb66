/*
 * Shows the selected entry in a one-line field and opens the entry list below it. openRect_ is the
 * full extent from which the field, the closed rectangle and the list area are computed; rect_ is
 * switched between the open and the closed extent. Open and Close set open_ before they call
 * Layout, because ListArea depends on it. Pointer, key and focus messages lead to Open or Close,
 * and a choice in the list arrives through ChosenByUser.
 */
#include "kit/PegComboBox.h"

#include <algorithm>

#include "kit/PegScrollBar.h"
#include "kit/PegScreen.h"
#include "kit/PegTextThing.h"

#include "kit/KitDefaultFonts.h"
#include "kit/PegControlTypes.h"
#include "kit/PegKeys.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegSignal.h"
#include "kit/PegTextThing.h"

PegComboBox::PegComboBox(const PegRectangle& rect, uint16_t id, uint32_t style)
    : PegList(rect, id, style), openRect_(rect) {
    SetType(TYPE_COMBO_BOX);
    SetSignals(Signals() | (1u << PS_COMBO_SELECT));
    FitClosed();
}

int PegComboBox::FieldHeight() const {
    const int frame = FrameWidth();
    int height = ItemCount() > 0 ? ItemHeight() : 0;
    // Without items of a usable height the prompt font sets the height, or 10 pixels if there is
    // no font. An item height of 14 and a frame of 1 give 14 + 2 + 2 = 18, capped at the open
    // height.
    if (height <= 1) {
        const PegFontRecord* font = KitDefaultFont(KIT_FONT_PROMPT);
        height = font != nullptr ? font->height + 2 : 10;
    }
    return std::min(height + 2 * frame + 2, std::max(1, openRect_.Height()));
}

PegRectangle PegComboBox::ClosedRect() const {
    return PegRectangle(openRect_.left, openRect_.top, openRect_.right, openRect_.top + FieldHeight() - 1);
}

PegRectangle PegComboBox::FieldRect() const { return ClosedRect(); }

void PegComboBox::FitClosed() {
    // PegThing::SetRect is called directly because the combo's own SetRect would take the closed
    // rectangle as the new open extent.
    if (!open_) PegThing::SetRect(ClosedRect());
    Layout();
}

void PegComboBox::AddChild(PegThing* child, bool draw) { AddChildLast(child, draw); }

void PegComboBox::AddChildLast(PegThing* child, bool draw) {
    PegList::AddChildLast(child, draw);
    FitClosed();
}

void PegComboBox::SetRect(const PegRectangle& rect) {
    // Taken before openRect_ changes, since ClosedRect is computed from it and the old place must
    // still be repainted.
    const PegRectangle old = open_ ? openRect_ : ClosedRect();
    openRect_ = rect;
    Invalidate(old);
    PegThing::SetRect(open_ ? openRect_ : ClosedRect());
    Layout();
    Invalidate();
}

void PegComboBox::ShiftBy(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    openRect_.Shift(dx, dy);
    PegList::ShiftBy(dx, dy);
    Layout();
}

PegRectangle PegComboBox::ListArea() const {
    if (!open_) return PegRectangle();
    const PegRectangle field = FieldRect();
    const int frame = std::max(1, FrameWidth());
    // An open rectangle from (0, 0) to (99, 79) with a field 18 high and a frame of 1 leaves (1,
    // 18) to (98, 78) for the list.
    PegRectangle area(openRect_.left + frame, field.bottom + 1, openRect_.right - frame, openRect_.bottom - frame);
    return area.IsEmpty() ? PegRectangle() : area;
}

void PegComboBox::Open() {
    if (open_) return;
    open_ = true;
    // In front of its neighbours, so the open list covers them and takes their touches.
    if (Parent() != nullptr) Parent()->RaiseChild(this);
    PegThing::SetRect(openRect_);
    Layout();
    // The open list is as wide as its widest entry needs, so that no entry loses its end
    // ("BRASILEIR"); it grows to the right, or to the left where the screen ends.
    int widest = 0;
    for (int i = 0; i < ItemCount(); ++i) {
        auto* item = dynamic_cast<PegTextThing*>(ItemAt(i));
        if (item != nullptr && item->Text() != nullptr) widest = std::max(widest, item->TextWidth());
    }
    const int frame = std::max(1, FrameWidth());
    const int bar = ItemCount() > Capacity() ? PegScrollBar::kThickness : 0;
    const int wanted = widest + kItemMargin + 2 + bar + 2 * frame;
    if (wanted > openRect_.Width()) {
        const int screenRight = Screen() != nullptr ? Screen()->Width() - 1 : openRect_.left + wanted - 1;
        const int grow = wanted - openRect_.Width();
        // An open rectangle from x 100 to 199 that needs 140 pixels on a screen ending at 219
        // grows by 40 and shifts by 20, giving 80 to 219. If the left edge is stopped at 0, the
        // list stays narrower than wanted.
        const int shift = std::max(0, openRect_.right + grow - screenRight);
        givenRect_ = openRect_;
        widened_ = true;
        openRect_ = PegRectangle(std::max(0, openRect_.left - shift), openRect_.top, openRect_.right + grow - shift,
                                 openRect_.bottom);
        PegThing::SetRect(openRect_);
        Layout();
    }
    EnsureVisible(SelectedIndex());
    Invalidate();
}

void PegComboBox::Close() {
    if (!open_) return;
    // What the list covered is repainted by the things under it.
    Invalidate(openRect_);
    open_ = false;
    if (widened_) {
        // Restored before ClosedRect is computed, or the closed field would keep the widened
        // width.
        openRect_ = givenRect_;
        widened_ = false;
    }
    PegThing::SetRect(ClosedRect());
    Layout();
    Invalidate();
}

void PegComboBox::ChosenByUser(int index) {
    // Compared before SelectIndex changes the selection: picking the current entry again closes
    // the list without a signal.
    const bool changed = index != SelectedIndex();
    SelectIndex(index);
    Close();
    PegThing* item = ItemAt(index);
    if (changed && item != nullptr) PegSendSignal(this, PS_COMBO_SELECT, item->Id());
}

int32_t PegComboBox::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_LEFT_DOWN:
        if (FieldRect().Contains(message.point)) {
            if (Presentation() != nullptr && !HasFocus() && (Status() & PSF_ACCEPTS_FOCUS))
                Presentation()->FocusThing(this);
            if (open_) Close();
            else Open();
            return 0;
        }
        return PegList::HandleMessage(message);
    case PM_LOSE_FOCUS: {
        const int32_t result = PegList::HandleMessage(message);
        Close();
        return result;
    }
    case PM_HIDE:
        Close();
        return PegList::HandleMessage(message);
    case PM_KEY:
        if (message.param == PK_CR || message.param == u' ') {
            if (open_) Close();
            else Open();
            return 0;
        }
        // ESC is taken only while the list is open; otherwise it goes on to PegList.
        if (message.param == PK_ESC && open_) {
            Close();
            return 0;
        }
        return PegList::HandleMessage(message);
    default:
        return PegList::HandleMessage(message);
    }
}

void PegComboBox::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    const uint8_t fill = RoleColor(PCI_NORMAL);
    const uint8_t ink = RoleColor(PCI_NTEXT);
    const PegColorRecord line(ink, fill);
    const int frame = std::max(1, FrameWidth());
    screen->DrawRectangle(this, rect_, PegColorRecord(ink, fill, CF_FILL), frame);
    const PegRectangle field = FieldRect();
    const int button = field.Height();
    const PegRectangle arrowBox(field.right - button + 1, field.top, field.right, field.bottom);
    screen->DrawRectangle(this, field, line, frame);
    screen->DrawRectangle(this, arrowBox, line, frame);
    const int cx = (arrowBox.left + arrowBox.right) / 2;
    const int cy = (arrowBox.top + arrowBox.bottom) / 2;
    for (int i = 0; i < 4; ++i) screen->DrawLine(this, cx - 3 + i, cy - 2 + i, cx + 3 - i, cy - 2 + i, line);

    // The entry's text is drawn again here because the item itself belongs to the list area. No
    // selected item, or one that is not a PegTextThing, leaves the field blank.
    if (auto* item = dynamic_cast<PegTextThing*>(ItemAt(SelectedIndex())); item != nullptr && item->Text() != nullptr) {
        const PegFontRecord* font = item->Font();
        if (font != nullptr) {
            const int y = field.top + (field.Height() - screen->TextHeight(font)) / 2;
            screen->DrawText(this, PegPoint(field.left + frame + 2, y), item->Text(), line, font);
        }
    }
    DrawChildren();
    screen->EndDraw();
}
