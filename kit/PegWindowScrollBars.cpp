/*
 * Gives a window the scroll bars its mode asks for, and only while its children reach beyond the
 * client area. Each sync looks for the existing bar among the children, then creates, refits or
 * destroys it.
 */
#include "kit/PegWindowScrollBars.h"

#include "kit/PegControlTypes.h"
#include "kit/PegHScroll.h"
#include "kit/PegVScroll.h"
#include "kit/PegWindow.h"

bool PegIsWindowScrollBar(const PegThing* thing) {
    // The type check must come first, as it is what justifies the cast below.
    if (thing == nullptr || (thing->Type() != TYPE_VSCROLL && thing->Type() != TYPE_HSCROLL)) return false;
    return static_cast<const PegScrollBar*>(thing)->IsWindowBar();
}

namespace {

PegScrollBar* FindBar(PegWindow* window, bool vertical) {
    for (PegThing* child : window->Children()) {
        if (PegIsWindowScrollBar(child) && static_cast<PegScrollBar*>(child)->IsVertical() == vertical) {
            return static_cast<PegScrollBar*>(child);
        }
    }
    return nullptr;
}

void SyncBar(PegWindow* window, bool vertical, bool wanted) {
    PegScrollBar* bar = FindBar(window, vertical);
    if (wanted) {
        const PegScrollInfo info = vertical ? window->VerticalScrollInfo() : window->HorizontalScrollInfo();
        // Both ends are inclusive: an extent of 10 to 79 is 70 rows, so with 50 visible the bar
        // stays.
        wanted = info.maximum - info.minimum + 1 > info.visible;
    }
    if (!wanted) {
        if (bar != nullptr) window->DestroyThing(bar);
        return;
    }
    if (bar == nullptr) {
        bar = vertical ? static_cast<PegScrollBar*>(new PegVScroll()) : static_cast<PegScrollBar*>(new PegHScroll());
        // The qualified name calls PegThing's own AddChild, even if the window's class overrides
        // it.
        window->PegThing::AddChild(bar, true);
    }
    bar->FitToParent();
}

}  // namespace

void PegSyncWindowScrollBars(PegWindow* window) {
    if (window == nullptr) return;
    const uint32_t mode = window->ScrollBarMode();
    SyncBar(window, true, (mode & WSM_AUTOVSCROLL) != 0);
    SyncBar(window, false, (mode & WSM_AUTOHSCROLL) != 0);
}
