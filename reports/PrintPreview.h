#pragma once
// The print preview: a window of the page's size showing one page bitmap; a click on the
// page closes it.

#include "kit/PegWindow.h"

// The page inside the preview: the bitmap on a white ground, so that what the page left
// undrawn shows white. A click reports BUTTON_VALID to the preview, which closes it.
class PrintPreviewPage : public PegThing {
public:
    PrintPreviewPage(const PegRectangle& rect, const PegBitmapRecord* bitmap);
    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

private:
    const PegBitmapRecord* bitmap_;
    bool held_ = false;
};

class PrintPreview : public PegWindow {
public:
    // The preview over (0, 0) to the bitmap's size. The bitmap stays the caller's.
    explicit PrintPreview(const PegBitmapRecord* bitmap);
    ~PrintPreview() override;

    // The flag is cleared when the preview is deleted, so that its opener can tell whether it
    // still stands after its modal run; null stops the watching.
    void WatchLifetime(bool* alive) { alive_ = alive; }

private:
    bool* alive_ = nullptr;
};
