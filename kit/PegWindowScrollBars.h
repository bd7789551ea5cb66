#pragma once
// The automatic scroll bars of a window (PegWindow::SetScrollBars): a vertical bar along the
// right edge of the client area with WSM_AUTOVSCROLL and a horizontal bar along its bottom edge
// with WSM_AUTOHSCROLL, each shown while the children reach past the client area. The bars are
// children of the window; they move with nothing and count in no extent.

class PegThing;
class PegWindow;

// True for a window's own bar.
bool PegIsWindowScrollBar(const PegThing* thing);
// Adds, refits or removes the window's bars for its mode and its children's extent.
void PegSyncWindowScrollBars(PegWindow* window);
