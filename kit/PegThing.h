#pragma once
// The base of every kit object: a rectangle in absolute screen coordinates with a parent and
// ordered children (the first child is the front one).

#include <cstdint>
#include <vector>

#include "kit/PegConstants.h"
#include "kit/PegMessageRecord.h"
#include "kit/PegTypes.h"

class PegScreen;
class PegEventQueue;
class PegPresentationManager;

class PegThing {
public:
    explicit PegThing(uint16_t id = 0, uint32_t style = 0);
    PegThing(const PegRectangle& rect, uint16_t id = 0, uint32_t style = 0);
    // Deletes the children and stops the timers; queued messages to the thing are dropped.
    virtual ~PegThing();
    PegThing(const PegThing&) = delete;
    PegThing& operator=(const PegThing&) = delete;

    // Returns 0 when handled without result; a non-zero result ends the modal run of the window
    // that handled it.
    virtual int32_t HandleMessage(const PegMessageRecord& message);
    // Draws the thing and its children; called by the paint pass of the presentation manager.
    virtual void Draw();

    // Puts the child at the front. When this thing is shown the child is shown (PM_SHOW), and it
    // takes the input focus when this thing holds it. With draw the child's area is repainted.
    virtual void AddChild(PegThing* child, bool draw = true);
    // Puts the child at the back.
    virtual void AddChildLast(PegThing* child, bool draw = true);
    // Moves a child to the front.
    virtual void RaiseChild(PegThing* child);
    // Detaches the child without deleting it (PM_HIDE when shown). A thing that is not a child is
    // removed from its own parent. Returns the removed thing.
    virtual PegThing* RemoveChild(PegThing* child);
    // Detaches the thing now, stops its timers, drops its queued messages and deletes it once the
    // message being dispatched is done. Safe on this, on a child and on any other thing.
    void DestroyThing(PegThing* thing);

    virtual void SetRoleColor(uint8_t role, uint8_t color);
    virtual uint8_t RoleColor(uint8_t role) const;
    // Centres the child on this thing (its children move with it).
    virtual void CenterChild(PegThing* child);
    // Draws the shown children that meet the area being drawn, back to front.
    virtual void DrawChildren();
    // Moves and sizes the thing; the children move by the shift of the top-left corner.
    virtual void SetRect(const PegRectangle& rect);
    // The child with that id (front to back, depth first when recursive), or null.
    virtual PegThing* FindChild(uint16_t id, bool recursive = true) const;
    virtual void SetStatusBits(uint16_t bits);
    virtual void ClearStatusBits(uint16_t bits);
    virtual uint32_t StyleBits() const;
    virtual void SetStyleBits(uint32_t style);
    // The client rectangle: the rectangle less the frame.
    virtual void ComputeClientRect();
    virtual PegPoint RectCenter() const;
    // Reports signal s to the parent (message PM_SIGNAL + id x 16 + s, parameter id, this as
    // source) when the signal mask holds bit s; returns the parent's result.
    virtual int32_t PostSignal(uint16_t signal);
    // Moves the thing and its children.
    virtual void ShiftBy(int dx, int dy);
    // Hands PM_LOSE_FOCUS to the thing and clears its focus bit.
    virtual void SendFocusLost();
    // Gives the focus to the child marked PSF_DEFAULT_FOCUS, else to the first child that takes it.
    virtual void FocusFirstChild();
    // Tab and arrow keys move the focus among the children; returns 1 when the key was used.
    virtual int32_t HandleKey(const PegMessageRecord& message);
    virtual bool MoveFocusByArrow(int32_t key);
    // The tab-stop child nearest to from in the direction of the arrow key, or null.
    virtual PegThing* NearestTabStop(PegThing* from, int32_t key) const;

    // True while the thing reaches outside its parent and must still get the touches there (an
    // open drop-down list); the presentation manager asks the thing holding the focus.
    virtual bool ExtendsOutsideParent() const { return false; }

    // A number that no revision count of any thing had before: a holder that noted a thing's
    // count can tell that it still shows what was put in, even when a new thing has come in
    // the place of the one it noted.
    static uint32_t NewRevision();
    // Goes up whenever any thing anywhere gains, loses or raises a child, a child moves, a thing
    // changes its id, is shown or hidden, comes to stay on top or leaves it, or is deleted: a
    // holder that found things by their ids and places in a tree can tell that a walk would find
    // the same ones, and the paint pass that the things in front are still the same.
    static uint64_t TreeRevision() { return treeRevision_; }

    // Whether the thing's last drawing painted every pixel of its rectangle (a window filled
    // with an opaque colour or bitmap); a thing behind it that it wholly covers is not drawn.
    bool PaintsWholeRect() const { return paintsWholeRect_; }
    // Whether the thing, drawn by itself on the screen, paints every pixel of its rectangle
    // whatever lies under it (a text that fills its ground unless its parent laid it just
    // before); the paint pass then draws an area inside it with the thing alone.
    virtual bool PaintsWholeRectAlone() const { return false; }
    // What drawing one more area apart costs the thing when it paints an area alone, beyond
    // the area's pixels, as a number of pixels that take as long to paint: the paint pass joins
    // two areas of the thing into the rectangle around them when that adds fewer pixels. A
    // thing whose drawing starts dear and costs little a pixel (a text laid out anew for every
    // area) keeps the default; one that draws a narrow area at little cost says so.
    virtual long AreaCostInPixels() const { return AREA_COST_IN_PIXELS; }
    // The same for an area drawn from the top, and the default.
    static constexpr long AREA_COST_IN_PIXELS = 2048;
    // Whether an area inside a child may be drawn by that child alone, leaving this thing's own
    // drawing out: not when the thing draws over its children, nor while its drawing has work to
    // do first (a scroll asked for).
    virtual bool LetsChildrenPaintAlone() const { return true; }

    // Whether the child's rectangle, within the area being drawn, shows nothing but this
    // thing's plain ground of that colour: this thing filled it in the pass under way, and no
    // sibling drawn before the child reaches into it. A child that would fill itself with that
    // colour has nothing to fill then.
    bool PlainGroundUnder(const PegThing* child, uint8_t color) const;

    // Hands the message directly to every child's handler.
    void PassToChildren(const PegMessageRecord& message);
    // Marks the thing's area (or a part of it) for the next paint pass.
    void Invalidate();
    void Invalidate(const PegRectangle& area);
    // Several parts at once, as one Invalidate after another would mark them.
    void Invalidate(const PegRectangle* areas, size_t count);

    uint16_t Id() const { return id_; }
    void SetId(uint16_t id) {
        if (id_ == id) return;
        id_ = id;
        ++treeRevision_;
    }
    uint16_t Type() const { return type_; }
    void SetType(uint16_t type) { type_ = type; }
    uint16_t Status() const { return status_; }
    bool IsVisible() const { return (status_ & PSF_VISIBLE) != 0; }
    bool HasFocus() const { return (status_ & PSF_CURRENT) != 0; }
    bool IsWindow() const;
    const PegRectangle& Rect() const { return rect_; }
    const PegRectangle& ClientRect() const { return client_; }
    PegThing* Parent() const { return parent_; }
    PegThing* First() const { return children_.empty() ? nullptr : children_.front(); }
    const std::vector<PegThing*>& Children() const { return children_; }
    bool IsAncestorOf(const PegThing* thing) const;
    uint32_t Signals() const { return signals_; }
    void SetSignals(uint32_t mask) { signals_ = mask; }

    // Lifetime flags kept by the presentation manager.
    bool IsDestroyed() const { return destroyed_; }
    bool WasClosed() const { return closed_; }
    void MarkClosed() { closed_ = true; }

    // The kit's screen, queue and presentation manager; null until they are made.
    static PegScreen* Screen();
    static PegEventQueue* MessageQueue();
    static PegPresentationManager* Presentation();

protected:
    // Frame width in pixels of the frame style bits.
    int FrameWidth() const;
    void SetClientRect(const PegRectangle& rect) { client_ = rect; }
    // Called by a drawing that has just painted the whole rectangle.
    void MarkPaintsWholeRect() {
        paintsWholeRect_ = true;
        if (parent_) parent_->wholeChildMaybe_ = true;
    }
    void ForgetPaintsWholeRect() { paintsWholeRect_ = false; }
    // Whether the area of the child (its rectangle within the area being drawn) lies wholly
    // under shown siblings that are drawn after it and paint their whole rectangle. Siblings
    // that stay on top are drawn after the others when onTopLast is set.
    bool HiddenBehindSibling(const PegThing* child, bool onTopLast) const;
    // The bounds of what the siblings drawn after the child, painting their whole rectangle,
    // leave of it within the paint area: empty when they cover it all.
    PegRectangle ShownPartOf(const PegThing* child, bool onTopLast) const;
    // Set by a drawing that has filled the rectangle with one colour and draws nothing else
    // there before its children; cleared once the children are drawn.
    void SetPlainGround(const PegRectangle& rect, uint8_t color) {
        groundRect_ = rect;
        groundColor_ = color;
        plainGround_ = true;
    }
    void ClearPlainGround() { plainGround_ = false; }
    void UpdateLonelyChildren();
    // Draws the child, learning anew whether it paints its whole rectangle.
    static void DrawChild(PegThing* child);
    // The parts of the area, within the area being drawn, that no shown child painting its
    // whole rectangle covers: all a fill under the children has to reach. They go into parts,
    // emptied first; a caller that keeps parts between calls takes nothing from the heap.
    void UncoveredParts(const PegRectangle& area, std::vector<PegRectangle>& parts) const;

    PegRectangle rect_;
    PegRectangle client_;
    uint32_t style_ = 0;
    uint8_t colors_[PEG_COLOR_ROLES];

private:
    friend class PegPresentationManager;
    void InsertChild(PegThing* child, bool front, bool draw);
    void Detach(PegThing* child);

    PegThing* parent_ = nullptr;
    std::vector<PegThing*> children_;
    uint32_t signals_;
    uint16_t id_ = 0;
    uint16_t type_ = TYPE_THING;
    uint16_t status_;
    bool destroyed_ = false;
    bool closed_ = false;
    bool paintsWholeRect_ = false;
    // Whether a child may paint its whole rectangle: set whenever one comes to or comes in,
    // cleared by a look over the children that finds none, so that a thing whose children
    // never do (a form of texts) is not asked again at every paint.
    mutable bool wholeChildMaybe_ = false;
    bool plainGround_ = false;
    uint8_t groundColor_ = 0;
    PegRectangle groundRect_;
    // Goes up whenever a child comes, goes, moves or changes places; for each child, whether no
    // sibling behind it reaches into its rectangle, worked out again when the count moved on.
    uint32_t layoutRevision_ = 0;
    static inline uint64_t treeRevision_ = 0;
    // A child came, went, moved or changed places: this thing's count and the tree's go up.
    void ChildrenChanged() {
        ++layoutRevision_;
        ++treeRevision_;
    }
    uint32_t lonelyRevision_ = UINT32_MAX;
    std::vector<uint8_t> lonelyBehind_;
    // Whether no sibling in front of the child (drawn after it) reaches into its rectangle,
    // shown or not: worked out for every child again when the count moved on, with each child's
    // place in the list.
    bool NothingInFrontOf(const PegThing* child) const;
    // For each child, whether no sibling behind it (later in the list) or, without behind, in
    // front of it reaches into its rectangle, shown or not.
    void ClearOfSiblings(bool behind, std::vector<uint8_t>& clear) const;
    // Visits the shown siblings drawn after the child, front to back, while visit returns true.
    // The windows that stay on top are drawn after the others when onTopLast is set.
    template <class Visit>
    void ForEachShownInFront(const PegThing* child, bool onTopLast, Visit visit) const {
        const bool childOnTop = (child->status_ & PSF_ALWAYS_ON_TOP) != 0;
        bool before = true;  // Siblings before the child in the list are drawn after it.
        for (const PegThing* sibling : children_) {
            if (sibling == child) {
                if (!onTopLast || childOnTop) return;
                // Behind the child only the windows that stay on top are still drawn after it.
                before = false;
                continue;
            }
            const bool siblingOnTop = (sibling->status_ & PSF_ALWAYS_ON_TOP) != 0;
            if (!before && !siblingOnTop) continue;
            if (onTopLast && childOnTop && !siblingOnTop) continue;
            if (sibling->IsVisible() && !visit(*sibling)) return;
        }
    }
    // Whether this thing and every thing above it stood shown and in front over all of this
    // thing's rectangle at the tree's revision noted (never one the tree had: not known yet). The
    // tree alone decides it, so the paint pass keeps it from one pass to the next.
    mutable uint64_t inFrontRevision_ = UINT64_MAX;
    mutable bool inFrontUpToTheTop_ = false;
    mutable uint32_t frontRevision_ = UINT32_MAX;
    mutable std::vector<uint8_t> clearInFront_;
    mutable size_t indexInParent_ = 0;
    // The child being drawn, and whether it is one of those.
    const PegThing* drawingChild_ = nullptr;
    bool drawingChildLonely_ = false;
};
