#pragma once
// The form window: one optional label and one value widget per descriptor row, numbered by the
// row's position (row i is field i + 1, the kit id of its value widget). It keeps the widgets
// and the bound variables in step in both directions, parks the widgets of conditional rows
// that are not shown in a hidden holder, and chooses the field that takes the focus. The
// commit protocol (OK, Cancel, keyboard, leaving) belongs to Editor.

#include <cstdint>
#include <vector>

#include "forms/FieldDescriptor.h"
#include "forms/FieldValues.h"
#include "kit/PegDecoratedWindow.h"

// Kinds of form window; only the keyboard's changes how the base builds.
inline constexpr uint16_t FORM_KIND_EDITOR = 0;
inline constexpr uint16_t FORM_KIND_NAVIGATION = 205;
inline constexpr uint16_t FORM_KIND_KEYBOARD = 210;

class BaseEditor : public PegDecoratedWindow {
public:
    // Builds the whole form over the table (ended by its terminator row) and shows the
    // variables at once. The terminator's rectangle, when not all zero, replaces rect (which
    // may be null). The table is not owned; the record may be null.
    BaseEditor(const PegRectangle* rect, FieldDescriptor* table, void* record, uint16_t kind);
    ~BaseEditor() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    // Every field from its variable; conditional fields that became visible leave the holder.
    void RefreshFields();
    // One field, moved between the window and the holder in both directions.
    void RefreshField(uint16_t id);
    // The variable of the row at index, or null.
    void* FieldAddress(int32_t index) const;
    // Writes the widgets whose entry changed into their variables and records which changed.
    void StoreFields();
    void BindRecord(void* record, int32_t redraw);
    void SetBackground(const PegBitmapRecord* bitmap);
    void ShowFrame();
    // 1 when the field at index changed at the last StoreFields; 0 before the first store and
    // outside the table.
    uint32_t FieldChanged(int32_t index) const;
    // Marks the default-focus child: id <= 0 takes the initial-focus field, else the first
    // focusable one.
    void SetFocusField(int32_t id);
    int32_t DefaultFocusIndex() const;
    // The keyboard's copies only: asks the calling form to refocus the copy at index.
    void MarkInitialFocus(int32_t index);

    int32_t DescriptorCount() const { return count_; }
    uint16_t FirstFieldId() const { return firstId_; }
    uint16_t LastFieldId() const { return lastId_; }
    FieldDescriptor* Table() const { return table_; }
    void* Record() const { return record_; }
    uint16_t Kind() const { return kind_; }
    int32_t InitialFocus() const { return initialFocus_; }
    const PegThing* HiddenHolder() const { return hidden_; }

    // The value widget of a field held by the window (the hidden holder is not searched).
    PegThing* FieldWidget(uint16_t id) const;

protected:
    // The widget with that id below root. A conditional row's label carries its field number
    // too; the value always lies to the right of its label, so the rightmost match is the value.
    static PegThing* FindFieldWidget(const PegThing* root, uint16_t id);
    // The widgets of every field id up to last below root, by the same rule, in one walk:
    // out[id] is the widget of field id or null.
    static void FindFieldWidgets(const PegThing* root, uint16_t last, std::vector<PegThing*>& out);
    // The descriptor of a field id, or null outside the table.
    FieldDescriptor* RowOf(uint16_t id) const;

    int32_t count_ = 0;
    uint16_t firstId_ = 1;
    uint16_t lastId_ = 0;
    FieldDescriptor* table_ = nullptr;
    void* record_ = nullptr;
    const PegBitmapRecord* background_ = nullptr;
    uint32_t frame_ = 0;
    std::vector<uint32_t> changed_;
    bool changedAllocated_ = false;
    int32_t initialFocus_ = -1;
    uint16_t conditionDepth_ = 0;
    uint16_t kind_ = FORM_KIND_EDITOR;
    int32_t conditionalCount_ = 0;
    PegThing* hidden_ = nullptr;
    // What each field's last refresh read and left, by field id, and the settings they were
    // taken under.
    std::vector<FieldMemo> memos_;
    FormatSettings memoSettings_;
    bool refreshedBefore_ = false;
    std::vector<PegThing*> shownWidgets_;
    std::vector<PegThing*> parkedWidgets_;
    // The fields a refresh visits, by rising id: those shown with a widget that takes a value
    // (with its adapter) and those parked in the holder. Rows without a widget, and widgets
    // that hold no value of a field, are never visited.
    struct RefreshEntry {
        PegThing* widget = nullptr;
        const FieldValue* adapter = nullptr;  // null for a parked field
        uint16_t id = 0;
    };
    std::vector<RefreshEntry> refreshEntries_;
    // The tree's revision when they were found; none before the first walk.
    uint64_t widgetsRevision_ = UINT64_MAX;

private:
    void Build(const PegRectangle* rect);
    void AddBuilt(PegThing* thing, bool shown);
    void MoveToWindow(uint16_t id);
    void MoveToHolder(uint16_t id);
    // Finds the widgets of every field again and the fields a refresh visits.
    void FindRefreshEntries();
};
