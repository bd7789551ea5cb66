#include "kit/PegWindow.h"

#include <algorithm>

#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegWindowScrollBars.h"

PegWindow::PegWindow(uint32_t style) : PegWindow(PegRectangle(0, 0, 99, 59), style) {}

PegWindow::PegWindow(const PegRectangle& rect, uint32_t style) : PegThing(rect, 0, style) {
    SetType(TYPE_WINDOW);
    SetStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    ComputeClientRect();
}

int32_t PegWindow::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_CLOSE:
        MarkClosed();
        CloseWith(PEG_RESULT_CLOSED);
        return PEG_RESULT_CLOSED;
    case PM_ACTIVATE:
        if (Presentation()) Presentation()->FocusThing(this);
        return 0;
    case PM_SHOW: {
        int32_t result = PegThing::HandleMessage(message);
        PegSyncWindowScrollBars(this);
        return result;
    }
    case PM_HSCROLL:
    case PM_VSCROLL: {
        // Parameter: the old position, data word 0: the new one.
        int delta = static_cast<int>(message.param - message.data[0]);
        ScrollClient(message.type == PM_HSCROLL ? delta : 0, message.type == PM_VSCROLL ? delta : 0);
        return 0;
    }
    default:
        break;
    }
    // Only a click closes: a window bar with the id PEG_VERTICAL_BAR_ID reports other signals.
    if (IsSignal(message.type) && SignalCode(message.type) == PS_CLICKED && IsClosingButtonId(SignalId(message.type))) {
        uint16_t id = SignalId(message.type);
        MarkClosed();
        CloseWith(id);
        return id;
    }
    return PegThing::HandleMessage(message);
}

void PegWindow::CloseWith(int32_t result) {
    closeResult_ = result;
    DestroyThing(this);
}

int32_t PegWindow::RunModal() {
    PegPresentationManager* manager = Presentation();
    return manager ? manager->RunModalWindow(this) : PEG_RESULT_EXIT;
}

void PegWindow::DrawFrame(bool fill) {
    PegScreen* screen = Screen();
    if (!screen) return;
    int frame = FrameWidth();
    if (fill) {
        // Only what the children that paint their whole rectangle leave uncovered is filled.
        // Filled before any child is drawn, so the kept list is free again for the children.
        thread_local std::vector<PegRectangle> parts;
        UncoveredParts(client_, parts);
        for (const PegRectangle& part : parts) {
            if (wallpaper_) {
                screen->TileBitmap(this, client_, part, wallpaper_);
            } else {
                uint8_t back = RoleColor(PCI_NORMAL);
                screen->DrawRectangle(this, part, PegColorRecord(back, back, CF_FILL), 0);
            }
        }
        // The fill and the frame between them paint every pixel unless the wallpaper lets the
        // screen show through or the client area leaves a band inside the frame.
        bool seeThrough = wallpaper_ && wallpaper_->bitsPerPixel == 8 && wallpaper_->transparent == 255;
        if (!seeThrough && client_.Contains(rect_.Inflated(-frame))) MarkPaintsWholeRect();
    }
    if (frame > 0) screen->DrawRectangle(this, rect_, PegColorRecord(BLACK, WHITE), frame);
}

void PegWindow::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    DrawFrame(true);
    // A plain fill, with the frame outside the client area: the children find their ground.
    if (!wallpaper_) SetPlainGround(client_.Intersect(rect_.Inflated(-FrameWidth())), RoleColor(PCI_NORMAL));
    DrawChildren();
    ClearPlainGround();
    screen->EndDraw();
}

void PegWindow::SetWallpaper(const PegBitmapRecord* bitmap) {
    wallpaper_ = bitmap;
    ForgetPaintsWholeRect();
    Invalidate();
}

PegScrollInfo PegWindow::VerticalScrollInfo() const {
    PegScrollInfo info;
    int top = client_.top;
    int bottom = client_.bottom;
    for (const PegThing* child : Children()) {
        if (PegIsWindowScrollBar(child)) continue;
        top = std::min<int>(top, child->Rect().top);
        bottom = std::max<int>(bottom, child->Rect().bottom);
    }
    info.minimum = top;
    info.maximum = bottom;
    info.current = client_.top;
    info.visible = client_.Height();
    info.step = 1;
    return info;
}

PegScrollInfo PegWindow::HorizontalScrollInfo() const {
    PegScrollInfo info;
    int left = client_.left;
    int right = client_.right;
    for (const PegThing* child : Children()) {
        if (PegIsWindowScrollBar(child)) continue;
        left = std::min<int>(left, child->Rect().left);
        right = std::max<int>(right, child->Rect().right);
    }
    info.minimum = left;
    info.maximum = right;
    info.current = client_.left;
    info.visible = client_.Width();
    info.step = 1;
    return info;
}

void PegWindow::ScrollClient(int dx, int dy) {
    for (PegThing* child : Children()) {
        if (!PegIsWindowScrollBar(child)) child->ShiftBy(dx, dy);
    }
    PegSyncWindowScrollBars(this);
    Invalidate(client_);
}
