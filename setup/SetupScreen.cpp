/*
 * Hosts one form in a window and decides when its saved result is committed. AttachForm records
 * the form and makes it a child; HandleMessage then routes leave requests to it and inspects its
 * saved flag when the window closes or is destroyed. Derived screens supply the commit, while the
 * base supplies the order around it.
 */
#include "setup/SetupScreen.h"

#include "resources/Images.h"
#include "ids/ProgramIds.h"

namespace {
// The whole screen below the navigation bar's top band.
const PegRectangle ScreenArea(0, 30, 239, 319);
}  // namespace

const PegRectangle& SetupScreen::WorkArea() { return ScreenArea; }

SetupScreen::SetupScreen(uint16_t id) : SetupScreen(id, ScreenArea) {}

SetupScreen::SetupScreen(uint16_t id, const PegRectangle& area) : PegWindow(area, FF_THIN) {
    ComputeClientRect();
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetId(id);
}

SetupScreen::~SetupScreen() {
    // The form may still read its rows while it goes; the table copy is a member and so goes
    // only after this body, once the form is deleted.
    if (form_ && form_->Parent() == this) delete form_;
    form_ = nullptr;
}

Editor* SetupScreen::BuildForm(FieldDescriptor* table, void* record, bool background) {
    return AttachForm(new Editor(&ScreenArea, table, record, 1), background);
}

// Replaces the pointer without removing an earlier form, so a screen that switches forms calls
// DetachForm first.
Editor* SetupScreen::AttachForm(Editor* form, bool background) {
    form_ = form;
    if (background) form_->SetBackground(&BackgroundPattern);
    AddChild(form_, true);
    return form_;
}

// Clearing form_ means the destructor no longer deletes this form, and a close while none is
// attached commits nothing.
Editor* SetupScreen::DetachForm() {
    Editor* form = form_;
    form_ = nullptr;
    if (form && form->Parent() == this) RemoveChild(form);
    return form;
}

FieldDescriptor* SetupScreen::OwnTable(const FieldDescriptor* table) {
    tableCopy_.Assign(table);
    return tableCopy_.Rows();
}

bool SetupScreen::CommitAtClose(CommitMoment) { return true; }

void SetupScreen::BorrowNavigation() { PostNavigationNotice(MSG_FORM_OPENED, 0); }

void SetupScreen::ReturnNavigation() { PostNavigationNotice(MSG_FORM_CLOSED, 0); }

// Ownership of the screen passes in here, so the caller must not use the pointer afterwards unless
// it knows there is a parent.
void SetupScreen::OpenAbove(PegThing* screen) {
    if (Parent()) {
        Parent()->AddChild(screen, true);
    } else {
        delete screen;
    }
}

int32_t SetupScreen::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_LEAVE:
        if (form_) form_->HandleMessage(message);
        return 0;
    case PM_CLOSE:
    case PM_DESTROY:
        if (form_ && form_->Modified()) {
            // Cleared before the commit so that a PM_DESTROY following PM_CLOSE finds the flag
            // down and does not commit again.
            form_->ClearModified();
            const CommitMoment moment = message.type == PM_CLOSE ? CommitMoment::Closing : CommitMoment::Destroyed;
            // Returning here withholds PM_CLOSE from PegWindow, which keeps the window open; a
            // refusal during PM_DESTROY is ignored.
            if (!CommitAtClose(moment) && moment == CommitMoment::Closing) return 0;
        }
        return PegWindow::HandleMessage(message);
    default:
        return PegWindow::HandleMessage(message);
    }
}
