/*
 * Shows one page bitmap in a window of the same size and signals a click when it is pressed and
 * released. The window adds one page object over its whole area, which paints white first and the
 * bitmap on top. Deleting the window clears the flag its opener may have left.
 */
#include "reports/PrintPreview.h"

#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "ids/ProgramIds.h"

namespace {
PegRectangle PageArea(const PegBitmapRecord* bitmap) {
    if (!bitmap) return PegRectangle();
    // Corners are inclusive: a 240 by 320 bitmap gives (0, 0) to (239, 319).
    return PegRectangle(0, 0, bitmap->width - 1, bitmap->height - 1);
}
}  // namespace

PrintPreviewPage::PrintPreviewPage(const PegRectangle& rect, const PegBitmapRecord* bitmap)
    : PegThing(rect, BUTTON_VALID, FF_NONE), bitmap_(bitmap) {
    SetStatusBits(PSF_SELECTABLE);
}

int32_t PrintPreviewPage::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_LEFT_DOWN:
        held_ = true;
        return 0;
    case PM_LEFT_UP:
        // A release whose press did not begin on this page is ignored.
        if (!held_) return 0;
        held_ = false;
        // A click is a press and a release on the page.
        if (rect_.Contains(message.point)) return PostSignal(PS_CLICKED);
        return 0;
    default:
        return PegThing::HandleMessage(message);
    }
}

void PrintPreviewPage::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    screen->DrawRectangle(this, rect_, PegColorRecord(WHITE, WHITE, CF_FILL), 0);
    if (bitmap_) screen->DrawBitmap(this, PegPoint(rect_.left, rect_.top), bitmap_);
    screen->EndDraw();
}

PrintPreview::PrintPreview(const PegBitmapRecord* bitmap) : PegWindow(PageArea(bitmap), FF_THIN) {
    SetId(WID_PRINT_PREVIEW);
    SetRoleColor(PCI_NORMAL, WHITE);
    AddChild(new PrintPreviewPage(PageArea(bitmap), bitmap), false);
}

PrintPreview::~PrintPreview() {
    if (alive_) *alive_ = false;
}
