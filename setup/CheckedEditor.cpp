/*
 * Keeps edits in a private byte buffer until they pass a coherence check. Validate carries them
 * from the widgets to own_, lets the subclass check them there, and only then copies them to
 * working_. The refusal paths refill own_ from working_, so rejected values never reach the
 * caller's record. Raw memcpy moves the bytes, so the record must be trivially copyable.
 */
#include "setup/CheckedEditor.h"

#include <cstring>

#include "forms/WideFormat.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/Prompts.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

CheckedEditor::CheckedEditor(const PegRectangle* rect, FieldDescriptor* table, void* working, std::size_t size,
                             int32_t notify)
    : Editor(rect, table, working, notify), working_(working), own_(size) {
    // With no working record the buffer keeps the zeros the vector was created with.
    if (working_ && size > 0) std::memcpy(own_.data(), working_, size);
    BindRecord(own_.data(), 1);
}

CheckedEditor::~CheckedEditor() = default;

int32_t CheckedEditor::HandleMessage(const PegMessageRecord& message) {
    if (message.type == SIG_VALID) {
        Validate(message, true);
        return BUTTON_VALID;
    }
    if (message.type == MSG_STORE_FORM) {
        Validate(message, false);
        return 0;
    }
    return Editor::HandleMessage(message);
}

int32_t CheckedEditor::FaultRow(const FieldFault& fault) const {
    // A row number wins over an address. With 12 rows, row 12 gives -1 even if a variable is also
    // set.
    if (fault.row >= 0) return fault.row < count_ ? fault.row : -1;
    if (!fault.variable) return -1;
    for (int32_t i = 0; i < count_; ++i) {
        if (FieldAddress(i) == fault.variable) return i;
    }
    return -1;
}

void CheckedEditor::ReloadOwnCopy() {
    if (working_ && !own_.empty()) std::memcpy(own_.data(), working_, own_.size());
}

void CheckedEditor::Validate(const PegMessageRecord& message, bool ask) {
    if (ValidateAll() == 0) {
        ReportInvalidField();
        return;
    }
    if (IsModified(0) == 0) {
        // Closing without SetModified leaves the saved flag down, so the setup screen skips its
        // commit.
        Close();
        return;
    }
    if (ask) {
        if (AskConfirmation(message) != PROMPT_YES) return;
        // The question ran a loop of its own; a form destroyed meanwhile keeps nothing.
        if (IsDestroyed()) return;
    }
    StoreFields();
    const FieldFault fault = CheckOwnCopy();
    // CheckOwnCopy may run a question of its own, during which the form can be destroyed.
    if (IsDestroyed()) return;
    // Must be tested before Named, which is also true for a declined fault and would bring up the
    // error box.
    if (fault.declined) {
        ReloadOwnCopy();
        RefreshFields();
        return;
    }
    if (fault.Named()) {
        ReportIncoherent(fault);
        return;
    }
    // The record and the flag must both be ready before Close, because the window's commit depends
    // on them.
    if (working_ && !own_.empty()) std::memcpy(working_, own_.data(), own_.size());
    SetModified();
    Close();
}

void CheckedEditor::ReportIncoherent(const FieldFault& fault, int16_t fallbackLabel) {
    const int32_t row = FaultRow(fault);
    const int16_t label = row >= 0 ? table_[row].labelText : fallbackLabel;
    if (label != NO_TEXT) {
        const std::u16string text = WideFormat(TextById(TEXT_NOT_COHERENT), {TextById(label)});
        SetMessageText(text.c_str());
    } else {
        SetMessageText(nullptr);
    }
    ShowPrompt(InputErrorTable);
    ReloadOwnCopy();
}
