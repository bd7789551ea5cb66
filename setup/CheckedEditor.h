#pragma once
// The form of a setup screen whose settings must agree with one another before they are kept.
// It edits its own copy of the window's working copy and replaces the Editor's VALID:
//  1. an invalid field is reported (the pending one, else the first) and the form stays open;
//  2. nothing modified: the form closes, nothing stored;
//  3. "DO YOU WANT TO SAVE MODIFICATIONS ?": any answer but YES keeps the form open;
//  4. the widgets are stored into the own copy;
//  5. CheckOwnCopy names the first field that breaks a rule, or none;
//  6. none: the own copy goes over the working copy, the saved flag is set and the form closes
//     (the window commits the working copy at close);
//  7. a field named: "PARAMETER <label> IS NOT COHERENT" in the INPUT ERROR box (an empty text
//     when the row has no label), the own copy is restored from the working copy and the form
//     stays open; the widgets keep the refused entries, so a second VALID asks and checks again.
// MSG_STORE_FORM, sent straight to the form's handler, runs the same steps without the question
// (as if answered YES). Every other message is the Editor's.
//
// Use CheckedForm<Entry> and override CheckOwnCopy; bind the table's rows to Entry by offset
// (FIELD_BIND), since the form moves them from the working copy to its own.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "forms/Editor.h"

// The field a coherence check names: by its descriptor number or by its variable's address in
// the own copy; neither means the entry is coherent.
// Declined: the check asked a question of its own and the answer was not to go on; no box
// follows, the own copy is restored from the working copy and shown again.
struct FieldFault {
    int32_t row = -1;
    const void* variable = nullptr;
    bool declined = false;

    static FieldFault None() { return {}; }
    static FieldFault Row(int32_t index) { return {index, nullptr}; }
    static FieldFault At(const void* address) { return {-1, address}; }
    static FieldFault Declined() { return {-1, nullptr, true}; }
    bool Named() const { return row >= 0 || variable != nullptr || declined; }
};

class CheckedEditor : public Editor {
public:
    // The form is bound to its own copy of the size bytes at working.
    CheckedEditor(const PegRectangle* rect, FieldDescriptor* table, void* working, std::size_t size, int32_t notify);
    ~CheckedEditor() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    // The descriptor number of the field a fault names, or -1.
    int32_t FaultRow(const FieldFault& fault) const;
    // The own copy is read again from the working copy (which another hand rewrote); the
    // widgets show it after RefreshFields.
    void ReloadOwnCopy();

protected:
    virtual FieldFault CheckOwnCopy() = 0;
    void* OwnBytes() { return own_.data(); }
    void* WorkingBytes() const { return working_; }
    // Step 7: the INPUT ERROR box naming the field (fallbackLabel names a variable that no row of
    // this form shows; an empty text when there is neither), then the own copy is restored.
    void ReportIncoherent(const FieldFault& fault, int16_t fallbackLabel = NO_TEXT);

private:
    void Validate(const PegMessageRecord& message, bool ask);

    void* working_ = nullptr;
    std::vector<unsigned char> own_;
};

template <class Entry>
class CheckedForm : public CheckedEditor {
public:
    CheckedForm(const PegRectangle* rect, FieldDescriptor* table, Entry* working, int32_t notify)
        : CheckedEditor(rect, table, working, sizeof(Entry), notify) {}

    Entry& Own() { return *static_cast<Entry*>(OwnBytes()); }
    const Entry& Working() const { return *static_cast<const Entry*>(WorkingBytes()); }
};
