#include "kit/PegThing.h"

#include <algorithm>
#include <cstdlib>

#include "kit/PegEventQueue.h"
#include "kit/PegKeys.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"

namespace {
// Messages the kit hands to a thing directly go through the presentation manager when there is
// one, so that it knows a handler is running.
int32_t Send(PegThing* to, const PegMessageRecord& message) {
    if (!to) return 0;
    PegPresentationManager* manager = PegThing::Presentation();
    return manager ? manager->Deliver(to, message) : to->HandleMessage(message);
}

void SetVisibleTree(PegThing* thing, bool visible) {
    if (visible) {
        thing->SetStatusBits(PSF_VISIBLE);
    } else {
        thing->ClearStatusBits(PSF_VISIBLE);
    }
    for (PegThing* child : thing->Children()) SetVisibleTree(child, visible);
}

bool IsTabStop(const PegThing* thing) { return (thing->Status() & PSF_TAB_STOP) || (thing->StyleBits() & AF_TAB_STOP); }
}  // namespace

PegThing::PegThing(uint16_t id, uint32_t style) : PegThing(PegRectangle(), id, style) {}

PegThing::PegThing(const PegRectangle& rect, uint16_t id, uint32_t style)
    : rect_(rect),
      style_(style),
      colors_{WHITE, BLACK, BLACK, WHITE, WHITE, BLACK, BLACK, WHITE, WHITE, BLACK},
      signals_(1u << PS_CLICKED),
      id_(id),
      status_(PSF_ACCEPTS_FOCUS) {
    int frame = FrameWidth();
    client_ = rect_.IsEmpty() ? rect_ : rect_.Inflated(-frame);
}

PegThing::~PegThing() {
    // Also a thing deleted with a parent that has none: whoever found it in a walk must walk again.
    ++treeRevision_;
    if (PegScreen* screen = Screen()) screen->ForgetMarker(this);
    PegPresentationManager* manager = Presentation();
    if (parent_) parent_->Detach(this);
    if (manager && manager != this) manager->Forget(this);
    if (PegEventQueue* queue = MessageQueue()) {
        queue->StopTimer(this, 0);
        queue->Purge(this);
    }
    std::vector<PegThing*> children;
    children.swap(children_);
    for (PegThing* child : children) {
        child->parent_ = nullptr;
        // Things deleted with their parent hear PM_DESTROY unless they were closed.
        if (manager && manager != this && !child->destroyed_) manager->SendDestroyNotices(child);
        delete child;
    }
}

bool PegThing::IsWindow() const { return dynamic_cast<const PegWindow*>(this) != nullptr; }

bool PegThing::IsAncestorOf(const PegThing* thing) const {
    for (const PegThing* p = thing ? thing->parent_ : nullptr; p; p = p->parent_) {
        if (p == this) return true;
    }
    return false;
}

int PegThing::FrameWidth() const {
    switch (style_ & FF_MASK) {
    case FF_THIN:
    case FF_RAISED:
    case FF_RECESSED:
        return 1;
    case FF_THICK:
    case FF_THICK | FF_THIN:
        return 2;
    default:
        return 0;
    }
}

int32_t PegThing::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW:
    case PM_HIDE:
        PassToChildren(message);
        return 0;
    case PM_GAIN_FOCUS:
        PostSignal(PS_FOCUS);
        return 0;
    case PM_DRAW:
        Invalidate();
        return 0;
    case PM_LEFT_DOWN:
        // A thing that does not take the focus lets the thing under it have the press.
        if ((status_ & PSF_ACCEPTS_FOCUS) && Presentation()) {
            Presentation()->FocusThing(this);
            return 0;
        }
        break;
    case PM_KEY:
        if (HandleKey(message)) return 0;
        break;
    case PM_KEY_RELEASE:
        break;
    default:
        if (!IsProgramMessage(message.type) && !IsSignal(message.type)) return 0;
        break;
    }
    // What is not handled goes to the parent, never to the presentation manager.
    if (parent_ && parent_ != Presentation()) return parent_->HandleMessage(message);
    return 0;
}

void PegThing::Draw() { DrawChildren(); }

void PegThing::AddChild(PegThing* child, bool draw) { InsertChild(child, true, draw); }

void PegThing::AddChildLast(PegThing* child, bool draw) { InsertChild(child, false, draw); }

void PegThing::InsertChild(PegThing* child, bool front, bool draw) {
    if (!child || child == this || child->destroyed_ || child->IsAncestorOf(this)) return;
    if (child->parent_ == this) {
        Detach(child);
    } else if (child->parent_) {
        child->parent_->RemoveChild(child);
    }
    child->parent_ = this;
    ChildrenChanged();
    if (child->paintsWholeRect_) wholeChildMaybe_ = true;
    if (front) {
        children_.insert(children_.begin(), child);
    } else {
        children_.push_back(child);
    }
    if (IsVisible() && !child->IsVisible()) {
        SetVisibleTree(child, true);
        Send(child, PegMessageRecord(PM_SHOW, child));
    }
    PegPresentationManager* manager = Presentation();
    if (manager && child->parent_ == this && !child->destroyed_ && (child->status_ & PSF_ACCEPTS_FOCUS) &&
        child->IsVisible()) {
        if (this == manager) {
            // A new top-level window takes the input unless a modal run holds it.
            if (!manager->ModalWindow()) manager->FocusThing(child);
        } else if (HasFocus() && front) {
            manager->FocusThing(child);
        }
    }
    if (draw) child->Invalidate();
}

void PegThing::RaiseChild(PegThing* child) {
    if (!child || child->parent_ != this || children_.front() == child) return;
    Detach(child);
    child->parent_ = this;
    ChildrenChanged();
    children_.insert(children_.begin(), child);
    child->Invalidate();
}

void PegThing::Detach(PegThing* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    ChildrenChanged();
}

PegThing* PegThing::RemoveChild(PegThing* child) {
    if (!child) return nullptr;
    if (child->parent_ != this) return child->parent_ ? child->parent_->RemoveChild(child) : child;
    PegPresentationManager* manager = Presentation();
    PegThing* focus = manager ? manager->Focus() : nullptr;
    bool hadFocus = focus && (focus == child || child->IsAncestorOf(focus));
    if (child->IsVisible()) {
        child->Invalidate();
        SetVisibleTree(child, false);
        Send(child, PegMessageRecord(PM_HIDE, child));
    }
    // The hide handler may have moved or destroyed the child already.
    if (child->parent_ == this) Detach(child);
    if (manager) {
        if (manager->PointerOwner() &&
            (manager->PointerOwner() == child || child->IsAncestorOf(manager->PointerOwner())))
            manager->ReleasePointer(manager->PointerOwner());
        if (hadFocus) {
            for (PegThing* p = child; p; p = p->parent_) p->ClearStatusBits(PSF_CURRENT);
            for (PegThing* p = focus; p && p != child; p = p->parent_) p->ClearStatusBits(PSF_CURRENT);
            manager->FocusThing(nullptr);
            if (this != manager && (status_ & PSF_ACCEPTS_FOCUS) && IsVisible()) {
                manager->FocusThing(this);
            } else if (PegThing* front = manager->First()) {
                manager->FocusThing(front);
            }
        }
    }
    return child;
}

void PegThing::DestroyThing(PegThing* thing) {
    if (!thing) return;
    if (PegPresentationManager* manager = Presentation()) {
        manager->Destroy(thing);
        return;
    }
    // Without a presentation manager no handler can be running on it.
    if (thing->parent_) thing->parent_->RemoveChild(thing);
    delete thing;
}

void PegThing::SetRoleColor(uint8_t role, uint8_t color) {
    if (role < PEG_COLOR_ROLES) {
        colors_[role] = color;
        Invalidate();
    }
}

uint8_t PegThing::RoleColor(uint8_t role) const {
    return role < PEG_COLOR_ROLES ? colors_[role] : static_cast<uint8_t>(BLACK);
}

void PegThing::CenterChild(PegThing* child) {
    if (!child) return;
    const PegRectangle& r = child->Rect();
    int left = rect_.left + (rect_.Width() - r.Width()) / 2;
    int top = rect_.top + (rect_.Height() - r.Height()) / 2;
    child->ShiftBy(left - r.left, top - r.top);
}

void PegThing::DrawChildren() {
    // Most things drawn (texts, buttons, curves) hold none.
    if (children_.empty()) return;
    PegScreen* screen = Screen();
    // Only a child that paints its whole rectangle can hide the ones behind it.
    bool mayHide = false;
    if (wholeChildMaybe_) {
        for (const PegThing* child : children_) {
            if (child->paintsWholeRect_) {
                mayHide = true;
                break;
            }
        }
        wholeChildMaybe_ = mayHide;
    }
    // A page drawn into a bitmap is not shown: there every child with an area is drawn.
    const bool toBitmap = screen && screen->DrawingToBitmap() && !IsVisible();
    // The area of the pass stays the same while the children draw; with none, all is drawn.
    const bool everywhere = !screen || screen->DrawingToBitmap() || screen->PaintArea().IsEmpty();
    const PegRectangle area = screen ? screen->PaintArea() : PegRectangle();
    // Only a plain ground on the screen needs to know which children stand on it alone; a page
    // drawn into a bitmap lays none (PlainGroundUnder), so it does not pay for working it out.
    const bool lonely = plainGround_ && !(screen && screen->DrawingToBitmap());
    if (lonely) UpdateLonelyChildren();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        PegThing* child = *it;
        const PegRectangle& r = child->rect_;
        if (toBitmap ? r.IsEmpty() : !child->IsVisible()) continue;
        if (!everywhere &&
            (r.left > area.right || r.right < area.left || r.top > area.bottom || r.bottom < area.top || r.IsEmpty()))
            continue;
        // A child partly covered by siblings in front is drawn only around what they leave of it.
        PegRectangle narrowed;
        if (mayHide) {
            const PegRectangle shown = ShownPartOf(child, false);
            if (shown.IsEmpty()) continue;
            const PegRectangle whole = everywhere ? r : r.Intersect(area);
            if (shown != whole && !toBitmap) narrowed = shown;
        }
        drawingChild_ = child;
        const size_t index = static_cast<size_t>(children_.rend() - it) - 1;
        drawingChildLonely_ = lonely && index < lonelyBehind_.size() && lonelyBehind_[index] != 0;
        if (!narrowed.IsEmpty()) screen->SetPaintArea(narrowed);
        DrawChild(child);
        if (!narrowed.IsEmpty()) screen->SetPaintArea(area);
        drawingChild_ = nullptr;
    }
}

namespace {
// What is left of r around c, which overlaps it: the bands above and below, then left and right
// of what they share, into around; returns how many (0 to 4).
inline int LeftOfAround(const PegRectangle& r, const PegRectangle& c, PegRectangle around[4]) {
    const PegRectangle middle = r.Intersect(c);
    int n = 0;
    if (r.top < middle.top) around[n++] = PegRectangle(r.left, r.top, r.right, middle.top - 1);
    if (middle.bottom < r.bottom) around[n++] = PegRectangle(r.left, middle.bottom + 1, r.right, r.bottom);
    if (r.left < middle.left) around[n++] = PegRectangle(r.left, middle.top, middle.left - 1, middle.bottom);
    if (middle.right < r.right) around[n++] = PegRectangle(middle.right + 1, middle.top, r.right, middle.bottom);
    return n;
}
}  // namespace

void PegThing::UncoveredParts(const PegRectangle& area, std::vector<PegRectangle>& parts) const {
    parts.clear();
    PegScreen* screen = Screen();
    PegRectangle start = area;
    if (screen && !screen->DrawingToBitmap() && !screen->PaintArea().IsEmpty())
        start = start.Intersect(screen->PaintArea());
    if (start.IsEmpty()) return;
    parts.push_back(start);
    if (!screen || screen->DrawingToBitmap() || !wholeChildMaybe_) return;
    // Kept between calls, so that a paint pass takes nothing from the heap here.
    thread_local std::vector<PegRectangle> next;
    bool anyWhole = false;
    for (const PegThing* child : children_) {
        if (!child->paintsWholeRect_) continue;
        anyWhole = true;
        if (!child->IsVisible()) continue;
        const PegRectangle& c = child->rect_;
        next.clear();
        for (const PegRectangle& r : parts) {
            if (!r.Overlaps(c)) {
                next.push_back(r);
                continue;
            }
            PegRectangle around[4];
            const int n = LeftOfAround(r, c, around);
            for (int k = 0; k < n; ++k) next.push_back(around[k]);
        }
        parts.swap(next);
        if (parts.empty()) return;
    }
    if (!anyWhole) wholeChildMaybe_ = false;
}

bool PegThing::PlainGroundUnder(const PegThing* child, uint8_t color) const {
    if (!plainGround_ || groundColor_ != color || !child || child != drawingChild_ || !drawingChildLonely_)
        return false;
    PegScreen* screen = Screen();
    if (!screen || screen->DrawingToBitmap()) return false;
    PegRectangle area = child->rect_;
    if (!screen->PaintArea().IsEmpty()) area = area.Intersect(screen->PaintArea());
    if (area.IsEmpty() || !groundRect_.Contains(area)) return false;
    // An open drop-down list below this thing is drawn past its own control's rectangle.
    if (PegPresentationManager* manager = Presentation()) {
        const PegThing* focus = manager->Focus();
        if (focus && focus->ExtendsOutsideParent() && IsAncestorOf(focus)) return false;
    }
    return true;
}

void PegThing::ClearOfSiblings(bool behind, std::vector<uint8_t>& clear) const {
    const size_t n = children_.size();
    clear.assign(n, 1);
    for (size_t i = 0; i < n; ++i) {
        const PegRectangle& r = children_[i]->rect_;
        for (size_t j = behind ? i + 1 : 0; j < (behind ? n : i) && clear[i]; ++j) {
            if (children_[j]->rect_.Overlaps(r)) clear[i] = 0;
        }
    }
}

void PegThing::UpdateLonelyChildren() {
    if (lonelyRevision_ == layoutRevision_ && lonelyBehind_.size() == children_.size()) return;
    // The siblings behind a child come after it in the list and are drawn before it; a
    // sibling in front that paints its whole rectangle was left out of the fill, but it
    // paints over the child too.
    ClearOfSiblings(true, lonelyBehind_);
    lonelyRevision_ = layoutRevision_;
}

uint32_t PegThing::NewRevision() {
    static uint32_t last = 0;
    return ++last;
}

bool PegThing::NothingInFrontOf(const PegThing* child) const {
    const size_t n = children_.size();
    if (frontRevision_ != layoutRevision_ || clearInFront_.size() != n) {
        ClearOfSiblings(false, clearInFront_);
        for (size_t i = 0; i < n; ++i) children_[i]->indexInParent_ = i;
        frontRevision_ = layoutRevision_;
    }
    const size_t i = child->indexInParent_;
    return i < n && children_[i] == child && clearInFront_[i] != 0;
}

void PegThing::DrawChild(PegThing* child) {
    child->paintsWholeRect_ = false;
    child->Draw();
}

bool PegThing::HiddenBehindSibling(const PegThing* child, bool onTopLast) const {
    PegRectangle area = child->rect_;
    if (PegScreen* screen = Screen(); screen && !screen->PaintArea().IsEmpty())
        area = area.Intersect(screen->PaintArea());
    return !area.IsEmpty() && ShownPartOf(child, onTopLast).IsEmpty();
}

namespace {
// The bounds of what the rectangles over it leave of area (empty when they cover it), worked out
// as rectangles apart; past a handful of them the area is taken whole.
PegRectangle LeftAround(const PegRectangle& area, const PegRectangle* over, int overCount) {
    constexpr size_t kMostParts = 16;
    PegRectangle parts[kMostParts];
    PegRectangle next[kMostParts];
    size_t count = 1;
    parts[0] = area;
    for (int k = 0; k < overCount && count > 0; ++k) {
        const PegRectangle& c = over[k];
        size_t kept = 0;
        for (size_t i = 0; i < count; ++i) {
            const PegRectangle& r = parts[i];
            if (!r.Overlaps(c)) {
                if (kept == kMostParts) return area;
                next[kept++] = r;
                continue;
            }
            PegRectangle around[4];
            const int n = LeftOfAround(r, c, around);
            if (kept + static_cast<size_t>(n) > kMostParts) return area;
            for (int j = 0; j < n; ++j) next[kept++] = around[j];
        }
        std::copy(next, next + kept, parts);
        count = kept;
    }
    if (count == 0) return PegRectangle();
    PegRectangle shown = parts[0];
    for (size_t i = 1; i < count; ++i) shown = shown.Union(parts[i]);
    return shown;
}
}  // namespace

PegRectangle PegThing::ShownPartOf(const PegThing* child, bool onTopLast) const {
    PegScreen* screen = Screen();
    PegRectangle area = child->rect_;
    if (screen && !screen->PaintArea().IsEmpty()) area = area.Intersect(screen->PaintArea());
    if (!screen || screen->DrawingToBitmap() || area.IsEmpty()) return area;
    // The usual cases first: nothing in front overlaps the child, or one sibling covers it. The
    // siblings over a part of it are noted, up to a handful (past them the child is taken whole).
    constexpr int kMostOver = 8;
    PegRectangle over[kMostOver];
    int overCount = 0;
    bool covered = false, tooMany = false;
    // The siblings drawn after the child that paint their whole rectangle, front to back.
    ForEachShownInFront(child, onTopLast, [&](const PegThing& sibling) {
        if (!sibling.paintsWholeRect_) return true;
        const PegRectangle& c = sibling.rect_;
        if (!c.Overlaps(area)) return true;
        if (c.Contains(area)) {
            covered = true;
            return false;
        }
        if (overCount == kMostOver) tooMany = true;
        else over[overCount++] = c;
        return true;
    });
    if (!covered && overCount == 0) return area;
    // An open drop-down list inside the child may hang out of it, past the sibling in front.
    if (PegPresentationManager* manager = Presentation()) {
        const PegThing* focus = manager->Focus();
        if (focus && (focus == child || child->IsAncestorOf(focus)) && focus->ExtendsOutsideParent()) return area;
    }
    if (covered) return PegRectangle();
    if (tooMany) return area;
    return LeftAround(area, over, overCount);
}

void PegThing::SetRect(const PegRectangle& rect) {
    int dx = rect.left - rect_.left;
    int dy = rect.top - rect_.top;
    Invalidate();
    rect_ = rect;
    if (parent_) parent_->ChildrenChanged();
    ComputeClientRect();
    for (PegThing* child : children_) child->ShiftBy(dx, dy);
    Invalidate();
}

PegThing* PegThing::FindChild(uint16_t id, bool recursive) const {
    for (PegThing* child : children_) {
        if (child->id_ == id) return child;
        if (recursive) {
            if (PegThing* found = child->FindChild(id, true)) return found;
        }
    }
    return nullptr;
}

namespace {
// The bits that decide which things stand in front of which.
constexpr uint16_t kFrontBits = PSF_VISIBLE | PSF_ALWAYS_ON_TOP;
}  // namespace

void PegThing::SetStatusBits(uint16_t bits) {
    if ((bits & kFrontBits & ~status_) != 0) ++treeRevision_;
    status_ |= bits;
}

void PegThing::ClearStatusBits(uint16_t bits) {
    if ((bits & kFrontBits & status_) != 0) ++treeRevision_;
    status_ &= static_cast<uint16_t>(~bits);
}
uint32_t PegThing::StyleBits() const { return style_; }

void PegThing::SetStyleBits(uint32_t style) {
    style_ = style;
    paintsWholeRect_ = false;
    ComputeClientRect();
    Invalidate();
}

void PegThing::ComputeClientRect() {
    int frame = FrameWidth();
    client_ = rect_.IsEmpty() ? rect_ : rect_.Inflated(-frame);
    if (client_.IsEmpty()) client_ = rect_;
}

PegPoint PegThing::RectCenter() const {
    return PegPoint(rect_.left + (rect_.Width() - 1) / 2, rect_.top + (rect_.Height() - 1) / 2);
}

int32_t PegThing::PostSignal(uint16_t signal) {
    if (signal >= 16 || !(signals_ & (1u << signal))) return 0;
    if (!parent_ || parent_ == Presentation()) return 0;
    PegMessageRecord message(SignalType(id_, signal), parent_, id_);
    message.source = this;
    return Send(parent_, message);
}

void PegThing::ShiftBy(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    Invalidate();
    rect_.Shift(dx, dy);
    if (parent_) parent_->ChildrenChanged();
    client_.Shift(dx, dy);
    for (PegThing* child : children_) child->ShiftBy(dx, dy);
    Invalidate();
}

void PegThing::SendFocusLost() {
    ClearStatusBits(PSF_CURRENT);
    Send(this, PegMessageRecord(PM_LOSE_FOCUS, this));
}

void PegThing::FocusFirstChild() {
    PegPresentationManager* manager = Presentation();
    if (!manager) return;
    PegThing* pick = nullptr;
    for (PegThing* child : children_) {
        if ((child->status_ & PSF_DEFAULT_FOCUS) && (child->status_ & PSF_ACCEPTS_FOCUS)) {
            pick = child;
            break;
        }
    }
    if (!pick) {
        for (PegThing* child : children_) {
            if ((child->status_ & PSF_ACCEPTS_FOCUS) && (child->IsWindow() || IsTabStop(child))) {
                pick = child;
                break;
            }
        }
    }
    if (pick) manager->FocusThing(pick);
}

int32_t PegThing::HandleKey(const PegMessageRecord& message) {
    int32_t key = message.param;
    if (key == PK_TAB || key == PK_UP || key == PK_DOWN || key == PK_LEFT || key == PK_RIGHT) {
        if (key == PK_TAB) key = (message.data[0] & KF_SHIFT) ? PK_LEFT : PK_RIGHT;
        return MoveFocusByArrow(key) ? 1 : 0;
    }
    return 0;
}

bool PegThing::MoveFocusByArrow(int32_t key) {
    PegThing* from = nullptr;
    for (PegThing* child : children_) {
        if (child->HasFocus()) from = child;
    }
    if (!from) return false;
    PegThing* to = NearestTabStop(from, key);
    if (!to || !Presentation()) return false;
    Presentation()->FocusThing(to);
    return true;
}

PegThing* PegThing::NearestTabStop(PegThing* from, int32_t key) const {
    if (!from) return nullptr;
    PegPoint c = from->RectCenter();
    PegThing* best = nullptr;
    long bestScore = 0;
    for (PegThing* child : children_) {
        if (child == from || !child->IsVisible() || !IsTabStop(child) || !(child->status_ & PSF_ACCEPTS_FOCUS))
            continue;
        PegPoint p = child->RectCenter();
        long along = 0;
        long across = 0;
        switch (key) {
        case PK_UP:
            along = c.y - p.y;
            across = std::abs(p.x - c.x);
            break;
        case PK_DOWN:
            along = p.y - c.y;
            across = std::abs(p.x - c.x);
            break;
        case PK_LEFT:
            along = c.x - p.x;
            across = std::abs(p.y - c.y);
            break;
        case PK_RIGHT:
            along = p.x - c.x;
            across = std::abs(p.y - c.y);
            break;
        default:
            return nullptr;
        }
        if (along <= 0) continue;
        long score = along * 4 + across;
        if (!best || score < bestScore) {
            best = child;
            bestScore = score;
        }
    }
    return best;
}

void PegThing::PassToChildren(const PegMessageRecord& message) {
    // A handler may add or remove children: walk a copy and skip the ones that left.
    std::vector<PegThing*> children = children_;
    for (PegThing* child : children) {
        if (child->parent_ == this && !child->destroyed_) Send(child, message);
    }
}

void PegThing::Invalidate() {
    // The whole thing: its own rectangle needs no clipping to itself.
    PegScreen* screen = Screen();
    if (screen && IsVisible()) screen->Invalidate(rect_, this);
}

void PegThing::Invalidate(const PegRectangle& area) {
    PegScreen* screen = Screen();
    if (screen && IsVisible()) screen->Invalidate(area.Intersect(rect_), this);
}

void PegThing::Invalidate(const PegRectangle* areas, size_t count) {
    PegScreen* screen = Screen();
    if (!screen || !IsVisible()) return;
    // Clipped to the thing a few at a time, without the heap.
    constexpr size_t AT_ONCE = 16;
    PegRectangle clipped[AT_ONCE];
    while (count > 0) {
        const size_t n = std::min(count, AT_ONCE);
        for (size_t i = 0; i < n; ++i) clipped[i] = areas[i].Intersect(rect_);
        screen->Invalidate(clipped, n, this);
        areas += n;
        count -= n;
    }
}
