#pragma once
// The root of every top-level window: routes and dispatches messages, keeps the input focus and
// the pointer capture, runs the main loop and modal runs, paints, and deletes destroyed things
// once no handler can still be running on them.

#include <vector>

#include "kit/PegWindow.h"

class PegHost;

class PegPresentationManager : public PegWindow {
public:
    // Registers itself as the kit's presentation manager.
    explicit PegPresentationManager(const PegRectangle& rect);
    // Destroys every window (each gets PM_DESTROY unless it was closed) and deletes them.
    ~PegPresentationManager() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    // The main loop: dispatches until PM_EXIT, pumping the host while the queue is empty.
    int32_t RunModal() override;
    // The modal run of a window (PegWindow::RunModal calls it).
    int32_t RunModalWindow(PegWindow* window);

    // Routes one message and hands it to its receiver; returns the receiver's result.
    int32_t Dispatch(const PegMessageRecord& message);
    // Dispatches queued messages until the queue is empty (or PM_EXIT is next), then paints.
    // Returns false when PM_EXIT is waiting at the head of the queue.
    bool DispatchPending();
    // The thing a message goes to when dispatched, or null.
    PegThing* Route(const PegMessageRecord& message);
    // Hands a message directly to a thing, keeping count of running handlers.
    int32_t Deliver(PegThing* thing, const PegMessageRecord& message);

    // The window with that id anywhere in the tree (windows only, front to back, depth first).
    PegThing* FindWindowById(uint16_t id) const;

    // Input focus: the thing and its parent chain hold the focus bit.
    void FocusThing(PegThing* thing);
    PegThing* Focus() const { return focus_; }
    void CapturePointer(PegThing* thing) { capture_ = thing; }
    void ReleasePointer(PegThing* thing);
    PegThing* PointerOwner() const { return capture_; }
    // The window of the innermost modal run other than the main loop, or null.
    PegWindow* ModalWindow() const;
    bool InModalRun(const PegWindow* window) const;

    // Paints everything in the screen's invalid area, back to front.
    void PaintInvalid();
    // The thing that paints every pixel of the area by itself as the pass from the top would
    // leave it, found from by, the thing that marked the area: by or one above it that paints
    // its whole rectangle. Null when the area needs the pass from the top.
    PegThing* SolePainterOf(const PegRectangle& area, const PegThing* by) const;
    // The host the loops pump when the queue is empty (PegHost); null: the loop ends.
    void SetHost(PegHost* host) { host_ = host; }
    PegHost* Host() const { return host_; }
    // Deletes destroyed things now when no handler is running.
    void FlushDestroyed();
    bool ExitRequested() const { return exitRequested_; }

    // The destruction step of PegThing::DestroyThing.
    void Destroy(PegThing* thing);
    // Cleans the kit's references to a thing being deleted (or, with beingDeleted false, one
    // destroyed and still standing: its modal run then ends with its close result).
    void Forget(PegThing* thing, bool beingDeleted = true);
    // PM_DESTROY to every thing of the tree that was not closed, then marks the tree destroyed:
    // timers stopped, queued messages dropped, modal runs ended.
    void SendDestroyNotices(PegThing* thing);

private:
    // An area of a paint pass, and the thing that paints it alone (null: the pass from the top).
    struct PaintJob {
        PegRectangle area;
        PegThing* painter;
        long pixels;
    };
    std::vector<PaintJob> jobsKept_;
    // Joins areas that lie so close that painting the rectangle around them costs less than a
    // drawing of its own for each.
    void JoinNearAreas(std::vector<PaintJob>& jobs) const;
    // Whether the thing holds the area and is the one shown in front of its siblings there.
    bool FrontmostAt(const PegThing* thing, const PegRectangle& area) const;
    // While the painters of one pass are looked for: whether the thing and every thing above it
    // is the one in front over all of the thing's rectangle and lets its children paint alone,
    // worked out once a pass for each thing asked of. False outside the look.
    bool ClearAboveForThePass(const PegThing* thing) const;
    // The search of SolePainterOf from the thing that marked the area up, each thing asked
    // whether it is in front over the area.
    PegThing* SearchSolePainter(const PegRectangle& area, const PegThing* by) const;
    // Notes on the thing, under the tree's revision, whether it and every thing above it is
    // shown, in the tree, and the one in front over all of the thing's rectangle: then it is so
    // over every area inside that rectangle.
    void NoteInFrontUpToTheTop(const PegThing* thing) const;
    std::vector<std::pair<const PegThing*, bool>>* passClear_ = nullptr;
    // While the painters of one pass are looked for: the parent last asked of, and whether it and
    // every thing above it lets its children paint alone.
    mutable const PegThing* passLetsParent_ = nullptr;
    mutable bool passLets_ = false;
    // While the painters of one pass are looked for: whether an open drop-down list hangs over
    // things that are none of its parents (the focus does not move while they are looked for).
    bool passDropDown_ = false;
    struct ModalRun {
        PegWindow* window;
        bool ended;
        int32_t result;
    };
    int32_t RunLoop(ModalRun& run);
    bool PumpHost();
    PegThing* HitTest(PegPoint point) const;
    void MarkDestroyed(PegThing* thing);

    std::vector<ModalRun*> runs_;
    std::vector<PegThing*> graveyard_;
    PegThing* focus_ = nullptr;
    PegThing* capture_ = nullptr;
    PegHost* host_ = nullptr;
    int depth_ = 0;
    bool exitRequested_ = false;
};
