#pragma once
// The kit window: frame, background, children, the close rule and modal runs.

#include "kit/PegFont.h"
#include "kit/PegThing.h"

struct PegScrollInfo {
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t current = 0;
    int32_t step = 1;
    int32_t visible = 0;
};

// Scroll-bar modes of SetScrollBars.
enum : uint32_t {
    WSM_AUTOVSCROLL = 0x0002,
    WSM_AUTOHSCROLL = 0x0008,
};

class PegWindow : public PegThing {
public:
    // A small default rectangle that the caller replaces.
    explicit PegWindow(uint32_t style = FF_THIN);
    PegWindow(const PegRectangle& rect, uint32_t style = FF_THIN);

    // Handles PM_CLOSE and clicks of children with a standard button id (IsClosingButtonId: the
    // window is destroyed and the id returned), PM_ACTIVATE, focus and keys; passes the rest up.
    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    // Marks the window always on top, adds it to the presentation manager when it is not shown,
    // and dispatches messages until the window's handling returns non-zero or the window is
    // destroyed. Returns that result (PEG_RESULT_CLOSED when destroyed by someone else), or PEG_RESULT_EXIT on PM_EXIT,
    // which is posted again so that every enclosing run ends too.
    virtual int32_t RunModal();

    virtual void SetScrollBars(uint32_t mode) { scrollMode_ = mode; }
    virtual uint32_t ScrollBarMode() const { return scrollMode_; }
    // Extent of the children against the client rectangle.
    virtual PegScrollInfo VerticalScrollInfo() const;
    virtual PegScrollInfo HorizontalScrollInfo() const;
    // Moves every child by (dx, dy) and repaints the client area.
    virtual void ScrollClient(int dx, int dy);
    virtual void DrawFrame(bool fill = true);
    virtual intptr_t UserWord() const { return userWord_; }
    virtual void SetUserWord(intptr_t word) { userWord_ = word; }
    // A bitmap tiled over the client area behind the children; null for a plain fill.
    virtual void SetWallpaper(const PegBitmapRecord* bitmap);
    const PegBitmapRecord* Wallpaper() const { return wallpaper_; }

    // Destroys the window and ends its modal run with the result.
    void CloseWith(int32_t result);
    // The result its modal run ends with when the window is destroyed.
    int32_t CloseResult() const { return closeResult_; }

protected:
    uint32_t scrollMode_ = 0;
    intptr_t userWord_ = 0;
    const PegBitmapRecord* wallpaper_ = nullptr;
    int32_t closeResult_ = PEG_RESULT_CLOSED;
};
