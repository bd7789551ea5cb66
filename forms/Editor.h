#pragma once
// The form of every screen, message box, pop-up and printed page: a BaseEditor with the commit
// protocol. The variables change only when the user commits: OK validates every field and asks
// to save when something changed, Cancel asks before throwing changes away, leaving through the
// navigation bar asks before leaving, and an edited field found invalid is reported the next
// time the user moves to another entry field.

#include <cstdint>
#include <memory>

#include "forms/BaseEditor.h"

class EditField;

// Posts a notice of the navigation bar's lending (MSG_FORM_OPENED, MSG_FORM_CLOSED) to the bar by
// its window id, with the navigation button's signal to carry out (0: none).
void PostNavigationNotice(uint16_t type, intptr_t signal);

class Editor : public BaseEditor {
public:
    // With notify 1 the form holds the navigation bar's PREVIOUS SCREEN and MENU while it is
    // open (MSG_FORM_OPENED now, MSG_FORM_CLOSED when it closes or is left).
    Editor(const PegRectangle* rect, FieldDescriptor* table, void* record, int32_t notify);
    ~Editor() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    // Asks the save, cancel or leave question that fits the message; returns the answer.
    int32_t AskConfirmation(const PegMessageRecord& message);
    // 1 when every field widget in the window is valid, 0 at the first invalid one.
    int32_t ValidateAll();
    // 1 when a field widget other than exceptId (0: none) differs from its variable.
    int32_t IsModified(uint16_t exceptId);
    // The error box of the first invalid field; that widget then shows its variable again.
    void ShowFirstError();
    // Checks the field whose editing ended; keeps it pending when invalid.
    void CheckEditedField(const PegMessageRecord& message);
    // Reports the pending field; 1 when one was reported.
    int32_t ReportPendingError();
    // Posts the command word of a clicked command button or check box to the parent.
    void SendFieldCommand(const PegMessageRecord& message);
    // The keyboard's copies of the form's text fields, ended by a terminator; count receives the
    // number of rows including the terminator. Null when the form has no text field.
    std::unique_ptr<FieldDescriptor[]> BuildKeyboardFields(int32_t* count);
    // Closes the form, and the window holding it unless that is the navigation bar.
    void Close();
    void SetModified() { modified_ = 1; }
    uint32_t Modified() const { return modified_; }
    void ClearModified() { modified_ = 0; }
    uint32_t Notify() const { return notify_; }
    PegThing* FocusedWidget() const { return focused_; }
    bool HasPendingField() const { return pending_ != nullptr; }

protected:
    void OpenKeyboard(const PegMessageRecord& message);
    void HandleComboSelection(const PegMessageRecord& message);
    void HandleFieldSignal(const PegMessageRecord& message);
    void Commit(const PegMessageRecord& message);
    void Cancel(const PegMessageRecord& message);
    void Leave(const PegMessageRecord& message);
    // OK step 2: the pending error, else the first one.
    void ReportInvalidField();
    void PostToNavigation(uint16_t type, intptr_t signal);

    uint32_t modified_ = 0;
    uint32_t notify_ = 0;
    std::unique_ptr<EditField> pending_;
    PegThing* focused_ = nullptr;
};

// The detail form of the result and log browsers: always announces itself to the navigation
// bar and draws a patterned band with a frame along the bottom of the screen.
class AnalyseEditor : public Editor {
public:
    AnalyseEditor(const PegRectangle* rect, FieldDescriptor* table, void* record);
    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;
};
