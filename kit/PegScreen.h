#pragma once
// The screen driver: a frame buffer of 8-bit palette indices (0 black, 1 white), the invalid
// area, drawing clipped to the thing, text through font page chains and off-screen bitmaps.

#include <cstdint>
#include <vector>

#include "kit/PegFont.h"
#include "kit/PegTypes.h"

class PegThing;
class PegHost;

class PegScreen {
public:
    // Registers itself as the kit's screen.
    PegScreen(int width, int height);
    virtual ~PegScreen();
    PegScreen(const PegScreen&) = delete;
    PegScreen& operator=(const PegScreen&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const uint8_t* FrameBuffer() const { return buffer_.data(); }
    uint8_t Pixel(int x, int y) const;
    void Fill(uint8_t color);

    // The area the next paint pass draws: a few rectangles, so that changes far apart do not
    // repaint everything between them. Rectangles that meet are joined. by is the thing that
    // marked the area, when one did: the paint pass may draw the area with it alone.
    void Invalidate(const PegRectangle& area, const PegThing* by = nullptr);
    // The rectangle around the whole invalid area.
    const PegRectangle& InvalidArea() const { return invalid_; }
    const std::vector<PegRectangle>& InvalidRects() const { return invalidRects_; }
    // For each of InvalidRects, the one thing that marked all of it, or null.
    const std::vector<const PegThing*>& InvalidMarkers() const { return invalidBy_; }
    // A thing being deleted is no longer named as the one that marked an area.
    void ForgetMarker(const PegThing* thing);
    bool HasInvalid() const { return !invalid_.IsEmpty(); }
    void ClearInvalid() {
        invalid_ = PegRectangle();
        invalidRects_.clear();
        invalidBy_.clear();
    }
    // At most this many rectangles are kept apart; a further one joins the nearest.
    static constexpr size_t MAX_INVALID_RECTS = 64;
    // Within a BeginDraw, says that what is drawn until the outermost EndDraw lies within bounds
    // (a paint pass draws only in its areas): bounds is what the host is then given, and the
    // drawing calls need not each work out what they covered.
    void DrawingOnlyWithin(const PegRectangle& bounds);
    // Limits drawing to the area (the paint pass sets the invalid area); an empty one lifts it.
    void SetPaintArea(const PegRectangle& area) { paintArea_ = area; }
    const PegRectangle& PaintArea() const { return paintArea_; }
    // Whether a thing of that rectangle has anything to draw in the current pass.
    bool NeedsDrawing(const PegRectangle& rect) const {
        return surface_.toBitmap || paintArea_.IsEmpty() || paintArea_.Overlaps(rect);
    }
    bool DrawingToBitmap() const { return surface_.toBitmap; }
    // Puts back a frame taken from FrameBuffer() while the screen kept its size.
    void RestoreFrame(const std::vector<uint8_t>& pixels);

    // Sees every text the screen draws, before it is clipped (the layout check), and gives the
    // colour its glyphs are drawn in, so that the watcher can tell them from all other drawing;
    // it also sees each thing begin to draw, to know what lies over what.
    class TextWatcher {
    public:
        virtual ~TextWatcher() = default;
        virtual void ThingDrawing(PegThing* thing) = 0;
        virtual uint8_t TextDrawn(PegThing* thing, PegPoint where, const char16_t* text, int count,
                                  const PegColorRecord& color, const PegFontRecord* font) = 0;
    };
    // One watcher at a time; null stops the watching.
    void WatchTexts(TextWatcher* watcher) { textWatcher_ = watcher; }

    // Bracket drawing; they nest. The outermost EndDraw presents what was drawn.
    void BeginDraw(PegThing* thing);
    // The paint pass is about to draw the thing alone, in a paint area that the thing and all of
    // its parents hold: there its clip is the paint area, found without a walk up the parents.
    // Null when the pass draws from the top.
    void SetDrawingAlone(const PegThing* thing) { drawingAlone_ = thing; }
    void EndDraw();
    // The clip of the thing the paint pass draws alone: its rectangle within the paint area,
    // known without BeginDraw and the record it keeps. False for any other thing and any other
    // drawing (into a bitmap, outside the paint pass, or while texts are watched), which goes
    // between BeginDraw and EndDraw as usual. What is drawn within such a clip (FillWithin,
    // DrawTextWithin) is not added to what the host is given: the pass names all it draws.
    bool AloneClip(const PegThing* thing, PegRectangle& clip) const;
    // The rectangle filled within a clip from AloneClip.
    void FillWithin(const PegRectangle& clip, const PegRectangle& rect, uint8_t color);
    // DrawText within a clip from AloneClip; returns the width of the text, as TextWidth gives it.
    int DrawTextWithin(const PegRectangle& clip, PegPoint where, const char16_t* text, const PegColorRecord& color,
                       const PegFontRecord* font, int count = -1);
    // Redirect the thing's drawing into an 8-bit bitmap: the thing's top-left corner is the
    // bitmap's (0, 0), and only the bitmap's edges clip (no parent clipping).
    void BeginDrawToBitmap(PegThing* thing, PegBitmapRecord* bitmap);
    void EndDrawToBitmap(PegBitmapRecord* bitmap);

    // Outline of the given width in the foreground colour; filled with the background colour
    // when the colour has CF_FILL. A width of 0 draws no outline.
    void DrawRectangle(PegThing* thing, const PegRectangle& rect, const PegColorRecord& color, int width = 1);
    // A line of width 1 or 2 in the foreground colour.
    void DrawLine(PegThing* thing, int x1, int y1, int x2, int y2, const PegColorRecord& color, int width = 1);
    void PutPixel(PegThing* thing, int x, int y, uint8_t color);
    // A bevelled box clipped to the thing once: its top and left edges in one colour, its bottom
    // and right edges in another, then its inside filled, as four DrawLine calls and a filled
    // DrawRectangle of width 0 one by one would draw them.
    void DrawBevel(PegThing* thing, const PegRectangle& rect, uint8_t topLeft, uint8_t bottomRight, uint8_t fill);
    // Many lines (pairs of end points) or pixels clipped to the thing once, as DrawLine and
    // PutPixel would draw them one by one.
    void DrawLines(PegThing* thing, const PegPoint* ends, size_t pairs, const PegColorRecord& color);
    void PutPixels(PegThing* thing, const PegPoint* points, size_t count, uint8_t color);
    // A 1-bit bitmap (bit 1 white, bit 0 black) or an 8-bit one (255 not drawn when transparent).
    void DrawBitmap(PegThing* thing, PegPoint where, const PegBitmapRecord* bitmap);
    // The bitmap repeated over the rectangle from its top-left corner.
    void TileBitmap(PegThing* thing, const PegRectangle& rect, const PegBitmapRecord* bitmap);
    // The same tiling, drawn only where it meets part.
    void TileBitmap(PegThing* thing, const PegRectangle& rect, const PegRectangle& part, const PegBitmapRecord* bitmap);
    // Text from its top-left corner: glyph pixels in the foreground colour, the cells filled
    // with the background colour when the colour has CF_FILL. count < 0: up to the terminator.
    // A null font or text draws nothing; a character no page covers draws nothing.
    void DrawText(PegThing* thing, PegPoint where, const char16_t* text, const PegColorRecord& color,
                  const PegFontRecord* font, int count = -1);
    // The same, drawn as with the paint area narrowed to within for the call (drawing into a
    // bitmap takes no paint area, so there within limits nothing).
    void DrawText(PegThing* thing, PegPoint where, const char16_t* text, const PegColorRecord& color,
                  const PegFontRecord* font, int count, const PegRectangle& within);
    int TextWidth(const char16_t* text, const PegFontRecord* font, int count = -1) const;
    // Whether drawing the text (without CF_FILL) could change a pixel: false only when every
    // character has a glyph of the chain and none of them sets a bit.
    bool TextHasInk(const char16_t* text, const PegFontRecord* font, int count = -1) const;
    int TextHeight(const PegFontRecord* font) const;
    // The page of the chain that covers the character, or null.
    static const PegFontRecord* PageFor(const PegFontRecord* font, char16_t character);
    static int GlyphWidth(const PegFontRecord* font, char16_t character);
    // Finds the pages of a text's characters one after another, as PageFor would. The chain's
    // first pages are often ones the text never uses (the system's Latin page comes last), so a
    // search also learns the range of characters around the one it looked for in which no page
    // before the found one starts or ends: the characters of that range lie in the same page,
    // and need no search.
    class PageCursor {
    public:
        // The chain must not be null. For a single character the plain search is cheaper.
        explicit PageCursor(const PegFontRecord* chain, bool oneCharacter = false)
            : chain_(chain), page_(chain), low_(chain->first), high_(chain->last), plain_(oneCharacter) {}
        // A cursor that knows from the start what an earlier one of the same chain learned: that
        // the characters from low to high lie in page.
        PageCursor(const PegFontRecord* chain, bool oneCharacter, const PegFontRecord* page, unsigned low,
                   unsigned high)
            : chain_(chain), page_(page), low_(low), high_(high), plain_(oneCharacter) {}
        const PegFontRecord* Find(char16_t c) {
            // The range the last search learned, and then the chain's first page.
            if (c >= low_ && c <= high_) return page_;
            if (c >= chain_->first && c <= chain_->last) {
                page_ = chain_;
                low_ = chain_->first;
                high_ = chain_->last;
                return chain_;
            }
            return Search(c);
        }
        // The characters from Low() to High(), the last found among them, lie in the page the
        // last Find gave (null: no page covers them).
        unsigned Low() const { return low_; }
        unsigned High() const { return high_; }
        const PegFontRecord* Page() const { return page_; }

    private:
        const PegFontRecord* Search(char16_t c);

        const PegFontRecord* chain_;
        const PegFontRecord* page_;
        unsigned low_, high_;
        bool plain_;
    };

    // A new 8-bit bitmap: every pixel 255 and transparent 255 when transparent, else 0 and 0.
    // Null when width or height is 0.
    PegBitmapRecord* CreateBitmap(int width, int height, bool transparent);
    void DeleteBitmap(PegBitmapRecord* bitmap);

protected:
    // Sends the drawn area to the host; the plain screen has none.
    virtual void Present(const PegRectangle& area);
    // A new frame buffer of that size, cleared to white; false when it cannot be had.
    bool ResizeBuffer(int width, int height);

private:
    struct Surface {
        uint8_t* pixels;
        int width;
        int height;
        int originX;
        int originY;
        bool toBitmap;
    };
    // Where drawing for the thing may go: the screen, the paint area and the rectangles of the
    // thing and of what holds it.
    PegRectangle ClipFor(PegThing* thing) const;
    // ClipFor where the clip kept for the thing does not hold.
    PegRectangle WorkOutClip(PegThing* thing) const;
    // The screen within the rectangles of the thing and of what holds it.
    PegRectangle ChainClip(const PegThing* thing) const;
    // ChainClip of the thing of the draw scope at that index, kept in the scope while the thing
    // keeps its rectangle and parent.
    const PegRectangle& ScopeChain(size_t index) const;
    // The surface byte of a point inside the clip.
    uint8_t* At(int x, int y) {
        return surface_.pixels + static_cast<size_t>(y - surface_.originY) * static_cast<size_t>(surface_.width) +
               static_cast<size_t>(x - surface_.originX);
    }
    void FillSpan(const PegRectangle& clip, int x1, int x2, int y, uint8_t color);
    void LineIn(const PegRectangle& clip, int x1, int y1, int x2, int y2, uint8_t color);
    void FillRect(const PegRectangle& clip, const PegRectangle& r, uint8_t color);
    void Plot(const PegRectangle& clip, int x, int y, uint8_t color);
    // A cursor of the chain's pages that starts from the note of the last text drawn in the chain
    // in this pass; Note keeps what a cursor learned for the next one.
    PageCursor CursorFor(const PegFontRecord* chain, bool oneCharacter) const {
        if (drawDepth_ > 0 && pageNote_.chain == chain)
            return PageCursor(chain, oneCharacter, pageNote_.page, pageNote_.low, pageNote_.high);
        return PageCursor(chain, oneCharacter);
    }
    void Note(const PegFontRecord* chain, const PageCursor& pages) const {
        if (drawDepth_ > 0) pageNote_ = PageNote{chain, pages.Page(), pages.Low(), pages.High()};
    }
    // Adds what a drawing call covered to what the host is given, unless that was named for the
    // whole drawing; the rectangle is worked out only then.
    template <class Covered>
    void Drew(Covered covered) {
        if (!drawnNamed_) drawn_ = drawn_.Union(covered());
    }
    // DrawText, limited also to within when it is given and the screen is drawn to.
    void DrawTextIn(PegThing* thing, PegPoint where, const char16_t* text, const PegColorRecord& color,
                    const PegFontRecord* font, int count, const PegRectangle* within);
    // Returns the width of the text, as TextWidth gives it.
    int DrawGlyphs(const PegRectangle& clip, int x, int y, const char16_t* text, int count, const PegColorRecord& color,
                   const PegFontRecord* font);

    std::vector<uint8_t> buffer_;
    int width_ = 0;
    int height_ = 0;
    PegRectangle invalid_;
    std::vector<PegRectangle> invalidRects_;
    std::vector<const PegThing*> invalidBy_;
    PegRectangle paintArea_;
    PegRectangle drawn_;
    bool drawnNamed_ = false;  // drawn_ was named for the whole drawing: DrawingOnlyWithin.
    int drawDepth_ = 0;
    // One for each BeginDraw not yet ended: the thing, and once it has drawn, what its
    // rectangles left of the screen while it had that rectangle and parent, and its clip in
    // the paint area of its last drawing.
    struct DrawScope {
        const PegThing* thing = nullptr;
        bool known = false;
        PegRectangle rect;
        const PegThing* parent = nullptr;
        PegRectangle chain;
        PegRectangle area;
        PegRectangle clip;
        bool clipKnown = false;
    };
    mutable std::vector<DrawScope> drawScopes_;
    const PegThing* drawingAlone_ = nullptr;
    Surface surface_{};
    std::vector<Surface> savedSurfaces_;
    std::vector<uint8_t> tileRows_;  // The expanded rows of the last tiling, kept for the next.
    TextWatcher* textWatcher_ = nullptr;
    // The page of a chain that the last text drawn in it ended in, and the characters around
    // it that lie in that page: the texts of a screen nearly all lie in one page of one chain,
    // which the next text then finds without a search. It holds only while a pass paints (fonts
    // do not change while it paints) and is forgotten when a pass begins.
    struct PageNote {
        const PegFontRecord* chain = nullptr;
        const PegFontRecord* page = nullptr;
        unsigned low = 1, high = 0;
    };
    mutable PageNote pageNote_;
};

// The screen driver of the host window: presents through the host and follows its size.
class PegWinScreen : public PegScreen {
public:
    PegWinScreen(PegHost* host, const PegRectangle& rect);
    // A new frame buffer: width and height rounded down to multiples of 4, 240 x 320 when that
    // size cannot be had; centred in the host's client area. Everything is redrawn.
    void ResizeScreen(int width, int height);
    // Where the screen sits in the host's client area.
    PegPoint Offset() const { return offset_; }
    PegHost* Host() const { return host_; }

protected:
    void Present(const PegRectangle& area) override;

private:
    PegHost* host_;
    PegPoint offset_;
};
