#pragma once
// The window of every setup editor screen: one form under the navigation bar over a settings
// record or a working copy, written back when the user has validated and saved.
//
// A screen derives from SetupScreen, builds its form in its constructor (BuildForm, or
// AttachForm for a form of its own class) and, when it writes at close, overrides
// CommitAtClose. The base keeps the contracts every such screen shares:
//  - MSG_LEAVE from the navigation bar goes to the form, which asks before leaving.
//  - A screen hears exactly one close notice: PM_CLOSE when its form closes it (VALID, ESC),
//    PM_DESTROY when it is destroyed from outside (PREVIOUS SCREEN, MENU, a rebuild of the bar,
//    the end of the program). The commit runs in that handler, only when the form's saved flag
//    is 1, and the flag is cleared first, so nothing is ever written twice.
//  - No box runs while a window handles PM_DESTROY: CommitAtClose learns which notice it runs
//    on, and on CommitMoment::Destroyed writes what only needs a notice without showing it, and
//    writes nothing that would need an answer.
//  - A table the screen changes at run time is copied for the window (OwnTable); the copy lives
//    as long as the window, and the form is deleted before it.
//
// A screen with a working copy and a coherence check, in short:
//
//     WinEditThing::WinEditThing() : SetupScreen(WID_THING) {
//         working_ = ...from the live settings...;
//         FieldDescriptor* rows = OwnTable(ThingTable);   // only when rows change at run time
//         rows[0].valueAddress = ...;
//         AttachForm(new EditThing(&WorkArea(), rows, &working_, 1));  // a CheckedForm<Entry>
//     }
//     bool WinEditThing::CommitAtClose(CommitMoment moment) {
//         ...write working_ into the live settings...;
//         if (moment == CommitMoment::Closing) ...a notice may be shown...;
//         return true;
//     }

#include <cstdint>

#include "forms/Editor.h"
#include "forms/FieldTableCopy.h"
#include "kit/PegWindow.h"

enum class CommitMoment {
    Closing,    // PM_CLOSE: the window still stands, a box may ask or inform
    Destroyed,  // PM_DESTROY: no box may run
};

class SetupScreen : public PegWindow {
public:
    ~SetupScreen() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;
    Editor* Form() const { return form_; }

protected:
    // Frame style 2 over (0, 30)-(239, 319), neither movable nor sizable, with the window id.
    explicit SetupScreen(uint16_t id);
    // The same over another rectangle, for a screen that takes the whole display; BuildForm still
    // places its form over WorkArea(), so such a screen builds its own.
    SetupScreen(uint16_t id, const PegRectangle& area);

    // A plain Editor over table and record with navigation notices on, given the common
    // background unless background is false, added as the window's child.
    Editor* BuildForm(FieldDescriptor* table, void* record, bool background = true);
    // The same for a form the screen made itself (a subclass of Editor over WorkArea()).
    Editor* AttachForm(Editor* form, bool background = true);
    // Takes the form off the window without deleting it, for a screen that shows one of several
    // forms at a time; the caller owns it until it is attached again.
    Editor* DetachForm();
    // A copy of table for this window only; build the form over it before changing its rows.
    FieldDescriptor* OwnTable(const FieldDescriptor* table);
    FieldTableCopy& TableCopy() { return tableCopy_; }

    // The screen's commit: called at most once, after a saved VALID, with the saved flag already
    // cleared. Returning false keeps the window open; it is heeded on CommitMoment::Closing only.
    virtual bool CommitAtClose(CommitMoment moment);

    // Takes PREVIOUS SCREEN and MENU again (MSG_FORM_OPENED to the bar): for a screen uncovered
    // by a screen it opened, or one that stays open after its form closed.
    void BorrowNavigation();
    // Gives PREVIOUS SCREEN and MENU back to the bar (MSG_FORM_CLOSED with no signal): for a menu,
    // which holds no form to leave, opened above a screen whose form had borrowed them.
    void ReturnNavigation();
    // Adds a screen this one opens to the navigation bar, where it covers this one; deletes it
    // when this screen stands under no bar.
    void OpenAbove(PegThing* screen);

    // The screen's rectangle, the form's too.
    static const PegRectangle& WorkArea();

private:
    Editor* form_ = nullptr;
    FieldTableCopy tableCopy_;
};
