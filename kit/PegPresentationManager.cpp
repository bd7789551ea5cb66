#include "kit/PegPresentationManager.h"

#include <algorithm>
#include <array>

#include "kit/PegEventQueue.h"
#include "kit/PegHost.h"
#include "kit/PegKitRegistry.h"
#include "kit/PegScreen.h"

namespace {
bool IsPointerMessage(uint32_t type) { return type >= PM_POINTER_MOVE && type <= PM_RIGHT_UP; }
bool IsPress(uint32_t type) { return type == PM_LEFT_DOWN || type == PM_RIGHT_DOWN; }
bool IsRelease(uint32_t type) { return type == PM_LEFT_UP || type == PM_RIGHT_UP; }

PegThing* DeepestAt(PegThing* thing, PegPoint point) {
    for (PegThing* child : thing->Children()) {
        if (child->IsVisible() && child->Rect().Contains(point)) return DeepestAt(child, point);
    }
    return thing;
}

PegThing* FindWindowIn(const PegThing* thing, uint16_t id) {
    for (PegThing* child : thing->Children()) {
        if (child->Id() == id && child->IsWindow()) return child;
        if (PegThing* found = FindWindowIn(child, id)) return found;
    }
    return nullptr;
}
}  // namespace

PegPresentationManager::PegPresentationManager(const PegRectangle& rect) : PegWindow(rect, FF_NONE) {
    SetType(TYPE_PRESENTATION_MANAGER);
    SetStatusBits(PSF_VISIBLE);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    RegisterKitManager(this);
}

PegPresentationManager::~PegPresentationManager() {
    // Every window hears PM_DESTROY (unless it was closed) while the kit still stands.
    while (PegThing* child = First()) Destroy(child);
    depth_ = 0;
    FlushDestroyed();
    focus_ = nullptr;
    capture_ = nullptr;
    UnregisterKitManager(this);
}

int32_t PegPresentationManager::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_DRAW:
        if (PegScreen* screen = Screen())
            screen->Invalidate(PegRectangle(0, 0, screen->Width() - 1, screen->Height() - 1));
        return 0;
    case PM_EXIT:
        // Handed directly by the host when its window closes: every run ends.
        exitRequested_ = true;
        for (ModalRun* run : runs_) {
            if (!run->ended) {
                run->ended = true;
                run->result = run->window == this ? 0 : PEG_RESULT_EXIT;
            }
        }
        return 0;
    default:
        return 0;
    }
}

void PegPresentationManager::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    // Filled before any child is drawn, so the kept list is free again for the children.
    thread_local std::vector<PegRectangle> parts;
    UncoveredParts(rect_, parts);
    for (const PegRectangle& part : parts)
        screen->DrawRectangle(this, part, PegColorRecord(RoleColor(PCI_NORMAL), RoleColor(PCI_NORMAL), CF_FILL), 0);
    // Windows that stay on top are drawn last, over the others.
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<PegThing*>& children = Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            PegThing* child = *it;
            bool onTop = (child->Status() & PSF_ALWAYS_ON_TOP) != 0;
            if (onTop != (pass == 1) || !child->IsVisible() || !screen->NeedsDrawing(child->Rect())) continue;
            if (HiddenBehindSibling(child, true)) continue;
            DrawChild(child);
        }
    }
    screen->EndDraw();
}

int32_t PegPresentationManager::RunModal() {
    ModalRun run{this, false, 0};
    return RunLoop(run);
}

int32_t PegPresentationManager::RunModalWindow(PegWindow* window) {
    if (!window || window->IsDestroyed()) return PEG_RESULT_CLOSED;
    if (exitRequested_) return PEG_RESULT_EXIT;
    window->SetStatusBits(PSF_ALWAYS_ON_TOP);
    if (!window->IsVisible() || !window->Parent()) AddChild(window);
    FocusThing(window);
    // The press that opened the window may still hold the pointer (a button that opens a box on
    // its release); the modal window must get the next touches, so an outside holder lets go.
    if (capture_ && capture_ != window && !window->IsAncestorOf(capture_)) ReleasePointer(capture_);
    ModalRun run{window, false, 0};
    return RunLoop(run);
}

int32_t PegPresentationManager::RunLoop(ModalRun& run) {
    runs_.push_back(&run);
    PegEventQueue* queue = MessageQueue();
    while (!run.ended) {
        PegMessageRecord message;
        if (queue && queue->Pop(message)) {
            if (message.type == PM_EXIT) {
                if (run.window == this) {
                    exitRequested_ = true;
                    run.result = 0;
                } else {
                    // The exit must also end every enclosing run and the main loop.
                    queue->Post(message);
                    run.result = PEG_RESULT_EXIT;
                }
                run.ended = true;
                break;
            }
            PegThing* receiver = Route(message);
            bool inside =
                receiver && run.window != this && (receiver == run.window || run.window->IsAncestorOf(receiver));
            int32_t result = receiver ? Dispatch(message) : 0;
            if (!run.ended && inside && result != 0) {
                run.ended = true;
                run.result = result;
            }
            if (depth_ == 0) FlushDestroyed();
        } else {
            PaintInvalid();
            if (depth_ == 0) FlushDestroyed();
            if (run.ended) break;
            if (!PumpHost() && queue) queue->Post(PegMessageRecord(PM_EXIT, this));
        }
    }
    runs_.erase(std::remove(runs_.begin(), runs_.end(), &run), runs_.end());
    return run.result;
}

bool PegPresentationManager::PumpHost() {
    if (!host_) return false;
    return host_->Pump(true);
}

bool PegPresentationManager::DispatchPending() {
    PegEventQueue* queue = MessageQueue();
    while (queue && !queue->IsEmpty()) {
        if (queue->Peek()->type == PM_EXIT) return false;
        PegMessageRecord message;
        queue->Pop(message);
        Dispatch(message);
        if (depth_ == 0) FlushDestroyed();
    }
    PaintInvalid();
    if (depth_ == 0) FlushDestroyed();
    return true;
}

PegThing* PegPresentationManager::Route(const PegMessageRecord& message) {
    if (message.target) return message.target->IsDestroyed() ? nullptr : message.target;
    if (IsPointerMessage(message.type)) {
        if (capture_) return capture_;
        PegThing* hit = HitTest(message.point);
        // While a modal window is up, the pointer reaches nothing outside it.
        if (PegWindow* modal = ModalWindow()) {
            if (!hit || (hit != modal && !modal->IsAncestorOf(hit))) return nullptr;
        }
        return hit ? hit : this;
    }
    switch (message.type) {
    case PM_KEY:
    case PM_KEY_RELEASE:
        return focus_;
    case PM_DRAW:
    case PM_EXIT:
        return this;
    case PM_TIMER:
        return nullptr;
    default:
        break;
    }
    if ((IsProgramMessage(message.type) || IsSignal(message.type)) && message.param > 0 && message.param <= 0xFFFF) {
        if (PegThing* window = FindWindowById(static_cast<uint16_t>(message.param))) return window;
    }
    return focus_ ? focus_ : First();
}

int32_t PegPresentationManager::Dispatch(const PegMessageRecord& message) {
    PegThing* receiver = Route(message);
    if (!receiver) return 0;
    PegMessageRecord routed = message;
    routed.target = receiver;
    if (IsPress(message.type) && !capture_ && receiver != this) capture_ = receiver;
    int32_t result = Deliver(receiver, routed);
    if (IsRelease(message.type)) capture_ = nullptr;
    return result;
}

int32_t PegPresentationManager::Deliver(PegThing* thing, const PegMessageRecord& message) {
    if (!thing || thing->IsDestroyed()) return 0;
    ++depth_;
    int32_t result = thing->HandleMessage(message);
    --depth_;
    return result;
}

PegThing* PegPresentationManager::HitTest(PegPoint point) const {
    if (focus_ && focus_->IsVisible() && focus_->ExtendsOutsideParent() && focus_->Rect().Contains(point))
        return DeepestAt(focus_, point);
    for (int pass = 0; pass < 2; ++pass) {
        for (PegThing* child : Children()) {
            bool onTop = (child->Status() & PSF_ALWAYS_ON_TOP) != 0;
            if (onTop != (pass == 0) || !child->IsVisible() || !child->Rect().Contains(point)) continue;
            return DeepestAt(child, point);
        }
    }
    return nullptr;
}

PegThing* PegPresentationManager::FindWindowById(uint16_t id) const { return FindWindowIn(this, id); }

void PegPresentationManager::FocusThing(PegThing* thing) {
    if (!thing) {
        for (PegThing* p = focus_; p; p = p->parent_) p->ClearStatusBits(PSF_CURRENT);
        focus_ = nullptr;
        return;
    }
    if (thing->IsDestroyed() || (thing != this && !IsAncestorOf(thing))) return;
    // A thing that does not take the focus passes it to the nearest parent that does.
    while (thing && thing != this && !(thing->Status() & PSF_ACCEPTS_FOCUS)) thing = thing->parent_;
    if (!thing || thing == this || thing == focus_) return;

    std::vector<PegThing*> chain;
    for (PegThing* p = thing; p && p != this; p = p->parent_) chain.push_back(p);
    PegThing* old = focus_;
    focus_ = thing;
    for (PegThing* p = old; p && p != this; p = p->parent_) {
        if (std::find(chain.begin(), chain.end(), p) != chain.end()) break;
        if (p->HasFocus()) p->SendFocusLost();
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        PegThing* p = *it;
        if (p->HasFocus() || p->IsDestroyed()) continue;
        p->SetStatusBits(PSF_CURRENT);
        Deliver(p, PegMessageRecord(PM_GAIN_FOCUS, p));
    }
    if (focus_ == thing && !thing->IsDestroyed()) thing->FocusFirstChild();
}

void PegPresentationManager::ReleasePointer(PegThing* thing) {
    if (capture_ == thing) capture_ = nullptr;
}

PegWindow* PegPresentationManager::ModalWindow() const {
    for (auto it = runs_.rbegin(); it != runs_.rend(); ++it) {
        if ((*it)->window != this && !(*it)->ended) return (*it)->window;
    }
    return nullptr;
}

bool PegPresentationManager::InModalRun(const PegWindow* window) const {
    for (const ModalRun* run : runs_) {
        if (run->window == window && !run->ended) return true;
    }
    return false;
}

namespace {
long PixelsOf(const PegRectangle& r) { return r.IsEmpty() ? 0 : static_cast<long>(r.Width()) * r.Height(); }
}  // namespace

bool PegPresentationManager::FrontmostAt(const PegThing* thing, const PegRectangle& area) const {
    if (!thing->IsVisible() || thing->rect_.IsEmpty() || !thing->rect_.Contains(area)) return false;
    const PegThing* parent = thing->parent_;
    // Most things have no sibling in front reaching into them at all.
    if (parent != this && parent->NothingInFrontOf(thing)) return true;
    // Windows that stay on top are drawn after the others.
    bool clear = true;
    parent->ForEachShownInFront(thing, parent == this, [&](const PegThing& sibling) {
        clear = !sibling.rect_.Overlaps(area);
        return clear;
    });
    return clear;
}

PegThing* PegPresentationManager::SolePainterOf(const PegRectangle& area, const PegThing* by) const {
    if (!by || area.IsEmpty()) return nullptr;
    // An open drop-down list hangs over things that are none of its parents.
    if (passClear_ ? passDropDown_ : focus_ && focus_->ExtendsOutsideParent()) return nullptr;
    // Mostly the area lies in the thing that marked it, and that thing and every thing above it
    // stands in front over all of its rectangle: then the search finds each of them in front, and
    // what each lets and paints alone decides, which is asked anew every time.
    if (by == this || !by->rect_.Contains(area)) return SearchSolePainter(area, by);
    if (by->inFrontRevision_ != PegThing::TreeRevision()) NoteInFrontUpToTheTop(by);
    if (!by->inFrontUpToTheTop_) return SearchSolePainter(area, by);
    // Most often the thing paints its whole rectangle itself and every thing above it lets its
    // children paint alone; the texts of one form, marked one after another, ask the same parent.
    PegThing* const marker = const_cast<PegThing*>(by);
    if (marker->PaintsWholeRectAlone() || marker->paintsWholeRect_) {
        const PegThing* parent = marker->parent_;
        if (passClear_ && parent == passLetsParent_) {
            if (passLets_) return marker;
        } else {
            bool lets = true;
            for (const PegThing* t = parent; t != this && lets; t = t->parent_) lets = t->LetsChildrenPaintAlone();
            if (passClear_) {
                passLetsParent_ = parent;
                passLets_ = lets;
            }
            if (lets) return marker;
        }
    }
    PegThing* painter = nullptr;
    for (PegThing* thing = marker; thing != this; thing = thing->parent_) {
        if (!thing->LetsChildrenPaintAlone()) painter = nullptr;
        if (!painter && (thing->PaintsWholeRectAlone() || thing->paintsWholeRect_)) painter = thing;
    }
    return painter;
}

PegThing* PegPresentationManager::SearchSolePainter(const PegRectangle& area, const PegThing* by) const {
    // Up from the thing that marked the area: a thing paints it for the whole pass when it and
    // every thing above it holds the area and is the one in front there, and none above it draws
    // over its children; the deepest such thing that paints its whole rectangle is taken.
    PegThing* painter = nullptr;
    for (PegThing* thing = const_cast<PegThing*>(by); thing != this; thing = thing->parent_) {
        // Not in the tree that is shown.
        if (!thing->parent_) return nullptr;
        if (!FrontmostAt(thing, area)) {
            painter = nullptr;
            continue;
        }
        if (!thing->LetsChildrenPaintAlone()) painter = nullptr;
        if (!painter && (thing->PaintsWholeRectAlone() || thing->paintsWholeRect_)) {
            painter = thing;
            // Inside a parent whose whole rectangle is clear up to the top, so is the area.
            PegThing* parent = thing->parent_;
            if (parent != this && parent->rect_.Contains(area) && ClearAboveForThePass(parent)) return painter;
        }
    }
    return painter;
}

void PegPresentationManager::NoteInFrontUpToTheTop(const PegThing* thing) const {
    bool clear = true;
    for (const PegThing* t = thing; t != this && clear; t = t->parent_)
        clear = t->parent_ && FrontmostAt(t, thing->rect_);
    thing->inFrontRevision_ = PegThing::TreeRevision();
    thing->inFrontUpToTheTop_ = clear;
}

bool PegPresentationManager::ClearAboveForThePass(const PegThing* thing) const {
    if (!passClear_) return false;
    for (const auto& [kept, clear] : *passClear_) {
        if (kept == thing) return clear;
    }
    bool clear = true;
    const PegRectangle area = thing->rect_;
    for (const PegThing* t = thing; t != this && clear; t = t->parent_)
        clear = t->parent_ && FrontmostAt(t, area) && t->LetsChildrenPaintAlone();
    passClear_->emplace_back(thing, clear);
    return clear;
}

void PegPresentationManager::JoinNearAreas(std::vector<PaintJob>& jobs) const {
    // Each area is a drawing of its own (from the top, or by its painter), which costs about as
    // much as painting a number of pixels more that the painter tells; two areas of one painter
    // that a rectangle so little larger holds are painted as one, when that painter still paints
    // all of it alone. The screen keeps no more areas than fit the masks below.
    constexpr size_t most = PegScreen::MAX_INVALID_RECTS;
    static_assert(most <= 64, "an area is a bit of a mask");
    if (jobs.size() < 2 || jobs.size() > most) return;
    // The areas of each painter are chained, each to the next of that painter. A painter's
    // slot, found by open addressing in twice as many slots as there can be areas, holds 1 + its
    // last area so far (0 when empty); the areas drawn from the top have a chain of their own.
    // Most passes have each text that changed once, and no chain of two.
    constexpr size_t slots = 2 * most;
    constexpr uint8_t none = 0xFF;
    std::array<uint8_t, slots> lastOf{};
    std::array<uint8_t, most> next;
    next.fill(none);
    uint8_t lastFromTheTop = none;
    bool repeats = false;
    for (size_t k = 0; k < jobs.size(); ++k) {
        const PegThing* painter = jobs[k].painter;
        uint8_t last = lastFromTheTop;
        if (painter) {
            size_t at = (reinterpret_cast<uintptr_t>(painter) >> 4) * 0x9E3779B97F4A7C15ull >> 57;
            while (lastOf[at] != 0 && jobs[lastOf[at] - 1].painter != painter) at = (at + 1) % slots;
            last = lastOf[at] != 0 ? static_cast<uint8_t>(lastOf[at] - 1) : none;
            lastOf[at] = static_cast<uint8_t>(k + 1);
        } else {
            lastFromTheTop = static_cast<uint8_t>(k);
        }
        if (last != none) {
            next[last] = static_cast<uint8_t>(k);
            repeats = true;
        }
    }
    if (!repeats) return;
    uint64_t taken = 0, dropped = 0;
    for (size_t head = 0; head < jobs.size(); ++head) {
        if (next[head] == none || ((taken >> head) & 1) != 0) continue;
        // The painter's areas, joined among themselves; one joined into another is dropped.
        std::array<uint8_t, most> areas;
        size_t end = 0;
        for (uint8_t k = static_cast<uint8_t>(head); k != none; k = next[k]) {
            areas[end++] = k;
            taken |= uint64_t{1} << k;
            jobs[k].pixels = PixelsOf(jobs[k].area);
        }
        const PegThing* painter = jobs[head].painter;
        const long slack = painter ? painter->AreaCostInPixels() : AREA_COST_IN_PIXELS;
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < end; ++i) {
                PaintJob& into = jobs[areas[i]];
                for (size_t j = i + 1; j < end;) {
                    const PaintJob& other = jobs[areas[j]];
                    const PegRectangle both = into.area.Union(other.area);
                    const long bothPixels = PixelsOf(both);
                    if (bothPixels - (into.pixels + other.pixels) > slack ||
                        (painter && SolePainterOf(both, painter) != painter)) {
                        ++j;
                        continue;
                    }
                    into.area = both;
                    into.pixels = bothPixels;
                    dropped |= uint64_t{1} << areas[j];
                    areas[j] = areas[--end];
                    joined = true;
                }
            }
        }
    }
    if (dropped == 0) return;
    size_t kept = 0;
    for (size_t k = 0; k < jobs.size(); ++k) {
        if (((dropped >> k) & 1) == 0) jobs[kept++] = jobs[k];
    }
    jobs.resize(kept);
}

void PegPresentationManager::PaintInvalid() {
    PegScreen* screen = Screen();
    if (!screen || !screen->HasInvalid()) return;
    // An area inside one thing that paints it whole (a text or a curve that changed) is drawn by
    // that thing alone, without the walk down to it and the ground laid under it; the others are
    // drawn from the top, back to front. Each area, however drawn, ends as the pass from the top
    // would leave it, so their order does not matter.
    // The list of the last pass is taken again, so that a pass takes nothing from the heap; a
    // pass begun while one draws (none does now) would find it empty and make its own.
    std::vector<PaintJob> jobs;
    jobs.swap(jobsKept_);
    jobs.clear();
    // The tree stands still while the painters are looked for.
    std::vector<std::pair<const PegThing*, bool>> clear;
    passClear_ = &clear;
    passLetsParent_ = nullptr;
    passDropDown_ = focus_ && focus_->ExtendsOutsideParent();
    const std::vector<PegRectangle>& rects = screen->InvalidRects();
    const std::vector<const PegThing*>& markers = screen->InvalidMarkers();
    for (size_t i = 0; i < rects.size(); ++i)
        jobs.push_back(PaintJob{rects[i], SolePainterOf(rects[i], markers[i]), 0});
    // The rectangle around the areas, joined or not, is the one around the invalid area.
    const PegRectangle bounds = screen->InvalidArea();
    screen->ClearInvalid();
    JoinNearAreas(jobs);
    passClear_ = nullptr;
    // One bracket around every area: the host is given the frame once, as the rectangle around
    // the areas, all of which are drawn.
    screen->BeginDraw(this);
    screen->DrawingOnlyWithin(bounds);
    for (const PaintJob& job : jobs) {
        screen->SetPaintArea(job.area);
        if (job.painter) {
            screen->SetDrawingAlone(job.painter);
            DrawChild(job.painter);
            screen->SetDrawingAlone(nullptr);
        } else {
            Draw();
        }
    }
    screen->SetPaintArea(PegRectangle());
    screen->EndDraw();
    jobsKept_.swap(jobs);
}

void PegPresentationManager::FlushDestroyed() {
    if (depth_ != 0) return;
    while (!graveyard_.empty()) {
        std::vector<PegThing*> dead;
        dead.swap(graveyard_);
        for (PegThing* thing : dead) delete thing;
    }
}

void PegPresentationManager::Destroy(PegThing* thing) {
    if (!thing || thing == this || thing->IsDestroyed()) return;
    if (thing->parent_) thing->parent_->RemoveChild(thing);
    if (thing->IsDestroyed()) return;
    SendDestroyNotices(thing);
    graveyard_.push_back(thing);
}

void PegPresentationManager::SendDestroyNotices(PegThing* thing) {
    if (thing->IsDestroyed()) return;
    std::vector<PegThing*> children = thing->Children();
    for (PegThing* child : children) {
        if (child->parent_ == thing) SendDestroyNotices(child);
    }
    if (!thing->WasClosed() && !thing->IsDestroyed()) {
        thing->MarkClosed();
        Deliver(thing, PegMessageRecord(PM_DESTROY, thing));
    }
    MarkDestroyed(thing);
}

void PegPresentationManager::MarkDestroyed(PegThing* thing) {
    thing->destroyed_ = true;
    if (PegEventQueue* queue = MessageQueue()) {
        queue->StopTimer(thing, 0);
        queue->Purge(thing);
    }
    Forget(thing, false);
}

void PegPresentationManager::Forget(PegThing* thing, bool beingDeleted) {
    for (ModalRun* run : runs_) {
        if (static_cast<PegThing*>(run->window) == thing && !run->ended) {
            run->ended = true;
            // A window half way through its destructor can no longer be asked for its result.
            run->result = beingDeleted ? PEG_RESULT_CLOSED : run->window->CloseResult();
        }
    }
    if (capture_ == thing) capture_ = nullptr;
    if (focus_ == thing) focus_ = nullptr;
    if (beingDeleted) graveyard_.erase(std::remove(graveyard_.begin(), graveyard_.end(), thing), graveyard_.end());
}
