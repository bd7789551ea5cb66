#include "forms/BaseEditor.h"

#include <algorithm>
#include <cmath>

#include "forms/EditField.h"
#include "forms/FieldValues.h"
#include "forms/FormFactory.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "ids/ProgramIds.h"

namespace {

// The window rectangle a terminator row asks for; all zero when it asks for none.
PegRectangle TerminatorRect(const FieldDescriptor& end) {
    int left = end.x;
    int top = end.y;
    int right = 0;
    int bottom = 0;
    if (end.HasFlag(FLAG_PIXELS)) {
        right = left + static_cast<int>(std::trunc(end.min));
        bottom = top + static_cast<int>(std::trunc(end.max));
    } else {
        if (end.x > 0 && end.y > 0) {
            left = 6 * end.x - 6;
            top = 8 * end.y - 8;
        }
        right = left + static_cast<int>(std::trunc(6.0f * end.min));
        bottom = top + static_cast<int>(std::trunc(8.0f * end.max));
    }
    return PegRectangle(left, top, right, bottom);
}

}  // namespace

BaseEditor::BaseEditor(const PegRectangle* rect, FieldDescriptor* table, void* record, uint16_t kind)
    : PegDecoratedWindow(FF_NONE), table_(table), record_(record), kind_(kind) {
    SetType(TYPE_DECORATED_WINDOW);
    SetId(WID_EDITOR);
    Build(rect);
}

BaseEditor::~BaseEditor() {
    // The holder is not in the tree, so nothing can be running on it or on its widgets.
    delete hidden_;
    hidden_ = nullptr;
}

void BaseEditor::Build(const PegRectangle* rect) {
    SetRect(rect ? *rect : PegRectangle(0, 0, 0, 0));
    if (!table_) {
        ComputeClientRect();
        ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
        return;
    }
    while (!table_[count_].IsTerminator()) ++count_;
    const FieldDescriptor& end = table_[count_];
    PegRectangle wanted = TerminatorRect(end);
    if (!(wanted == PegRectangle(0, 0, 0, 0))) {
        SetRect(PegRectangle(wanted.left + 2, wanted.top + 2, wanted.right - 2, wanted.bottom - 2));
    }

    for (int32_t i = 0; i < count_; ++i) {
        if (table_[i].IsConditional()) ++conditionalCount_;
    }
    if (conditionalCount_ > 0) hidden_ = new PegThing(0);

    uint32_t stack[CONDITION_DEPTH] = {};
    ResetFormFactory();
    for (int32_t i = 0; i < count_; ++i) {
        FieldDescriptor& row = table_[i];
        uint32_t skip = 0;
        {
            EditField field(&row, static_cast<uint16_t>(i + 1), FieldAddress(i));
            field.UpdateConditions(&skip, &conditionDepth_, stack);
        }
        if (skip) continue;
        {
            EditField field(&row, static_cast<uint16_t>(i + 1), FieldAddress(i));
            AddBuilt(field.CreateLabel(), field.IsShown());
        }
        {
            EditField field(&row, static_cast<uint16_t>(i + 1), FieldAddress(i));
            PegThing* widget = field.CreateWidget();
            if (widget) {
                AddBuilt(widget, field.IsShown());
                if (row.HasFlag(FLAG_INITIAL_FOCUS)) {
                    initialFocus_ = i + 1;
                    if (kind_ == FORM_KIND_KEYBOARD) row.flags = static_cast<uint8_t>(row.flags & ~FLAG_INITIAL_FOCUS);
                }
            }
        }
    }

    ResetFormFactory();
    ComputeClientRect();
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    ApplyColors(end.valueColors, this);
    lastId_ = static_cast<uint16_t>(count_);
    RefreshFields();
}

void BaseEditor::AddBuilt(PegThing* thing, bool shown) {
    if (!thing) return;
    if (shown || !hidden_) {
        AddChild(thing, false);
    } else {
        hidden_->AddChild(thing, false);
    }
}

FieldDescriptor* BaseEditor::RowOf(uint16_t id) const {
    if (!table_ || id < 1 || id > count_) return nullptr;
    return &table_[id - 1];
}

void* BaseEditor::FieldAddress(int32_t index) const {
    if (!table_ || index < 0 || index >= count_) return nullptr;
    return FieldVariable(table_[index], record_);
}

PegThing* BaseEditor::FindFieldWidget(const PegThing* root, uint16_t id) {
    if (!root) return nullptr;
    PegThing* best = nullptr;
    std::vector<const PegThing*> pending{root};
    while (!pending.empty()) {
        const PegThing* thing = pending.back();
        pending.pop_back();
        for (PegThing* child : thing->Children()) {
            if (child->Id() == id && (!best || child->Rect().left > best->Rect().left)) best = child;
            if (!child->Children().empty()) pending.push_back(child);
        }
    }
    return best;
}

void BaseEditor::FindFieldWidgets(const PegThing* root, uint16_t last, std::vector<PegThing*>& out) {
    out.assign(static_cast<size_t>(last) + 1, nullptr);
    if (!root) return;
    // Kept between walks, so that a walk takes nothing from the heap.
    thread_local std::vector<const PegThing*> pending;
    pending.assign(1, root);
    while (!pending.empty()) {
        const PegThing* thing = pending.back();
        pending.pop_back();
        for (PegThing* child : thing->Children()) {
            uint16_t id = child->Id();
            if (id <= last) {
                PegThing*& best = out[id];
                if (!best || child->Rect().left > best->Rect().left) best = child;
            }
            // Most widgets hold nothing: only those that do are walked into.
            if (!child->Children().empty()) pending.push_back(child);
        }
    }
}

PegThing* BaseEditor::FieldWidget(uint16_t id) const { return FindFieldWidget(this, id); }

// The conditional row's widgets (its label carries the same id) move together, label first,
// so that the value stays in front of it as when it was built.
void BaseEditor::MoveToWindow(uint16_t id) {
    if (!hidden_) return;
    std::vector<PegThing*> moving;
    for (PegThing* child : hidden_->Children()) {
        if (child->Id() == id) moving.push_back(child);
    }
    for (auto it = moving.rbegin(); it != moving.rend(); ++it) {
        hidden_->RemoveChild(*it);
        AddChild(*it, true);
    }
}

void BaseEditor::MoveToHolder(uint16_t id) {
    if (!hidden_) return;
    std::vector<PegThing*> moving;
    for (PegThing* child : Children()) {
        if (child->Id() == id) moving.push_back(child);
    }
    for (auto it = moving.rbegin(); it != moving.rend(); ++it) {
        RemoveChild(*it);
        hidden_->AddChild(*it, false);
    }
}

void BaseEditor::FindRefreshEntries() {
    FindFieldWidgets(this, lastId_, shownWidgets_);
    FindFieldWidgets(hidden_, lastId_, parkedWidgets_);
    widgetsRevision_ = PegThing::TreeRevision();
    refreshEntries_.clear();
    for (uint16_t id = 1; id <= lastId_; ++id) {
        if (PegThing* widget = shownWidgets_[id]) {
            // A widget's kind is fixed when it is made, and so is its adapter.
            if (const FieldValue* adapter = FieldValueOf(widget)) refreshEntries_.push_back({widget, adapter, id});
        } else if (PegThing* held = parkedWidgets_[id]) {
            refreshEntries_.push_back({held, nullptr, id});
        }
    }
}

void BaseEditor::RefreshFields() {
    // Each tree is walked once for every field; only a field moving out of the holder changes
    // them, and then they are walked again. The lists are kept, so a refresh takes nothing from
    // the heap for them. They are found again only when a thing somewhere came, went, moved or
    // took another id since.
    const size_t ids = static_cast<size_t>(lastId_) + 1;
    if (widgetsRevision_ != PegThing::TreeRevision() || shownWidgets_.size() != ids || parkedWidgets_.size() != ids)
        FindRefreshEntries();
    // The notes of what each field shows pay only from a form's second refresh on: a form
    // refreshed once (a printout page, built, drawn and dropped) keeps none.
    const bool keepNotes = refreshedBefore_;
    refreshedBefore_ = true;
    if (keepNotes) {
        // Notes taken under other settings (units, language, date format) hold for no field.
        const FormatSettings settings = FormatSettings::Current();
        if (memos_.size() != ids || !(settings == memoSettings_)) {
            memos_.assign(ids, FieldMemo{});
            memoSettings_ = settings;
        }
    }
    // Only the ids that have a row; a first id of 0 refreshes none.
    const int first = firstId_;
    const int last = table_ && first >= 1 ? std::min<int>(lastId_, count_) : 0;
    FieldDescriptor* const table = table_;
    void* const record = record_;
    for (size_t at = 0; at < refreshEntries_.size();) {
        const RefreshEntry entry = refreshEntries_[at++];
        if (entry.id < first) continue;
        if (entry.id > last) break;
        FieldDescriptor* row = &table[entry.id - 1];
        void* value = FieldVariable(*row, record);
        if (const FieldValue* adapter = entry.adapter) {
            if (!value && !adapter->RefreshesWithoutVariable()) continue;
            // A field that would show what it shows already is left as it is.
            FieldMemo* memo = keepNotes ? &memos_[entry.id] : nullptr;
            const FieldMemo::Finding finding =
                memo ? memo->Find(*row, value, *entry.widget) : FieldMemo::Finding::NOTHING;
            if (finding == FieldMemo::Finding::FRESH) continue;
            EditField field(row, value, entry.widget);
            field.Refresh(*adapter);
            if (memo) memo->Keep(field, *adapter, finding);
        } else {
            if (static_cast<size_t>(entry.id) < memos_.size()) memos_[entry.id].Forget();
            EditField field(row, value, entry.widget);
            field.Refresh();
            if (field.IsShown()) {
                MoveToWindow(entry.id);
                FindRefreshEntries();
                // On with the fields after this one in the lists found again.
                at = 0;
                while (at < refreshEntries_.size() && refreshEntries_[at].id <= entry.id) ++at;
            }
        }
    }
    // Each widget marks what it changed; the rest of the form is already on the screen.
}

void BaseEditor::RefreshField(uint16_t id) {
    FieldDescriptor* row = RowOf(id);
    if (!row) return;
    PegThing* widget = FieldWidget(id);
    if (widget) {
        EditField field(row, FieldAddress(id - 1), widget);
        if (field.IsShown()) {
            field.Refresh();
        } else {
            MoveToHolder(id);
        }
    } else if ((widget = FindFieldWidget(hidden_, id)) != nullptr) {
        EditField field(row, FieldAddress(id - 1), widget);
        field.Refresh();
        if (field.IsShown()) MoveToWindow(id);
    }
    if (widget) widget->Invalidate();
}

void BaseEditor::StoreFields() {
    if (!changedAllocated_) {
        changed_.assign(static_cast<size_t>(count_), 0);
        changedAllocated_ = true;
    }
    std::vector<PegThing*> widgets;
    FindFieldWidgets(this, lastId_, widgets);
    for (uint16_t id = firstId_; id <= lastId_ && id >= 1; ++id) {
        FieldDescriptor* row = RowOf(id);
        PegThing* widget = row ? widgets[id] : nullptr;
        if (!widget) continue;
        EditField field(row, FieldAddress(id - 1), widget);
        field.Validate();
        changed_[id - 1] = field.IsChanged() ? 1 : 0;
        // An untouched field shows a rounded or filled text of its variable; writing that back
        // would replace the stored value by its display.
        if (field.IsChanged()) field.ReadBack();
    }
}

void BaseEditor::BindRecord(void* record, int32_t redraw) {
    record_ = record;
    if (redraw == 1) RefreshFields();
}

void BaseEditor::SetBackground(const PegBitmapRecord* bitmap) {
    background_ = bitmap;
    ForgetPaintsWholeRect();
    Invalidate();
}

void BaseEditor::ShowFrame() {
    frame_ = 1;
    Invalidate();
}

uint32_t BaseEditor::FieldChanged(int32_t index) const {
    if (!changedAllocated_ || index < 0 || index >= count_) return 0;
    return changed_[static_cast<size_t>(index)];
}

void BaseEditor::SetFocusField(int32_t id) {
    for (PegThing* child : Children()) {
        if (child->Status() & PSF_DEFAULT_FOCUS) {
            child->ClearStatusBits(PSF_DEFAULT_FOCUS);
            break;
        }
    }
    if (id <= 0) {
        id = initialFocus_;
        if (id < 0) {
            id = 1;
            for (int32_t i = 0; i < count_; ++i) {
                if (table_[i].valueStyle & STYLE_FOCUSABLE) {
                    id = i + 1;
                    break;
                }
            }
        }
    }
    if (id > count_) return;
    if (PegThing* widget = FieldWidget(static_cast<uint16_t>(id))) widget->SetStatusBits(PSF_DEFAULT_FOCUS);
}

int32_t BaseEditor::DefaultFocusIndex() const {
    for (int32_t i = 0; i < count_; ++i) {
        if (!(table_[i].valueStyle & STYLE_FOCUSABLE)) continue;
        PegThing* widget = FieldWidget(static_cast<uint16_t>(i + 1));
        if (widget && (widget->Status() & PSF_DEFAULT_FOCUS)) return i;
    }
    return count_;
}

void BaseEditor::MarkInitialFocus(int32_t index) {
    if (kind_ != FORM_KIND_KEYBOARD || index < 0 || index >= count_) return;
    FieldDescriptor& row = table_[index];
    if (row.valueStyle & STYLE_FOCUSABLE) row.flags = static_cast<uint8_t>(row.flags | FLAG_INITIAL_FOCUS);
}

int32_t BaseEditor::HandleMessage(const PegMessageRecord& message) {
    return PegDecoratedWindow::HandleMessage(message);
}

void BaseEditor::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    // The children are drawn once, over the background: an opaque bitmap covers the whole
    // window, so the window's own fill and frame under it would only be painted over.
    const bool opaque = background_ && !(background_->bitsPerPixel == 8 && background_->transparent == 255);
    if (!opaque) DrawFrame(true);
    if (opaque) {
        // Tiled before any child is drawn, so the kept list is free again for the children.
        thread_local std::vector<PegRectangle> parts;
        UncoveredParts(rect_, parts);
        for (const PegRectangle& part : parts) screen->TileBitmap(this, rect_, part, background_);
        MarkPaintsWholeRect();
    } else if (background_) {
        screen->TileBitmap(this, rect_, background_);
    }
    if (frame_ == 1) screen->DrawRectangle(this, rect_, PegColorRecord(BLACK, WHITE, CF_NONE), 1);
    // Without a background or a wallpaper the children stand on the plain fill, inside the frame.
    if (!background_ && !Wallpaper()) {
        const int edge = std::max(FrameWidth(), frame_ == 1 ? 1 : 0);
        SetPlainGround(client_.Intersect(rect_.Inflated(-edge)), RoleColor(PCI_NORMAL));
    }
    DrawChildren();
    ClearPlainGround();
    screen->EndDraw();
}
