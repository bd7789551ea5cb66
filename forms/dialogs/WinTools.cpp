#include "forms/dialogs/WinTools.h"

#include "forms/Editor.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "ids/ProgramIds.h"

namespace {

// The pop-up's place when its table gives no rectangle.
const PegRectangle DefaultWindowRect(14, 14, 206, 242);
const PegRectangle DefaultFormRect(16, 16, 204, 240);
// The navigation bar's buttons take the top 30 rows of the screen; a pop-up that reached into
// them would cut their captions ("PREVIOUS" without "SCREEN").
constexpr int NavigationBarBottom = 29;

bool IsStartupAnswer(uint32_t type) {
    return type == MSG_MOVE_RESULTS_YES || type == MSG_MOVE_RESULTS_NO || type == MSG_SEND_RESULTS_YES ||
           type == MSG_SEND_RESULTS_NO;
}

}  // namespace

WinTools::WinTools(int16_t owner, FieldDescriptor* table, void* record)
    : PegWindow(DefaultWindowRect, FF_THIN), owner_(static_cast<uint16_t>(owner)) {
    ComputeClientRect();
    SetRoleColor(PCI_STEXT, WHITE);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetId(WID_TOOLS);

    form_ = new Editor(&DefaultFormRect, table, record, 0);
    form_->SetStyleBits(FF_THIN);
    // A form whose table puts it over the bar moves down below it, its frame included.
    if (int over = NavigationBarBottom + 3 - form_->Rect().top; over > 0) form_->ShiftBy(0, over);
    const PegRectangle& inner = form_->Rect();
    // The window moves round the form before the form is added, so the form stays where its
    // table put it.
    SetRect(PegRectangle(inner.left - 2, inner.top - 2, inner.right + 2, inner.bottom + 2));
    AddChild(form_, false);
    ComputeClientRect();
    SetStatusBits(PSF_ALWAYS_ON_TOP);
}

WinTools::~WinTools() = default;

void WinTools::PostToOwner(uint32_t type) {
    PegEventQueue* queue = MessageQueue();
    PegPresentationManager* manager = Presentation();
    if (!queue || !manager) return;
    // A message addressed to a window id that no window holds would be routed to the focus,
    // which is this pop-up, and come back here for ever.
    PegThing* ownerWindow = manager->FindWindowById(owner_);
    if (!ownerWindow || ownerWindow == this) return;
    PegMessageRecord message(type, nullptr, owner_);
    message.source = this;
    queue->Post(message);
}

int32_t WinTools::HandleMessage(const PegMessageRecord& message) {
    const uint32_t type = message.type;
    if (type == MSG_LEAVE) {
        if (form_) {
            form_->StoreFields();
            form_->HandleMessage(message);
        }
        return 0;
    }
    if (type == PM_CLOSE) {
        MarkClosed();
        CloseWith(PROMPT_CLOSED);
        return PROMPT_CLOSED;
    }
    if (type == MSG_CONTRAST || IsStartupAnswer(type)) {
        if (type != MSG_CONTRAST && form_) form_->StoreFields();
        PostToOwner(type);
        MarkClosed();
        CloseWith(static_cast<int32_t>(type));
        return static_cast<int32_t>(type);
    }
    // The form's note that its keyboard closed concerns the form alone.
    if (IsProgramMessage(type) && message.target == this && type != MSG_KEYBOARD_DONE) {
        if (!form_) return 0;
        if (form_->ValidateAll() == 1) {
            form_->StoreFields();
            PostToOwner(type);
        } else if (form_->ReportPendingError() == 0) {
            // The invalid field was never edited, so nothing is pending: the first error is shown.
            form_->ShowFirstError();
        }
        return 0;
    }
    return PegWindow::HandleMessage(message);
}

void WinTools::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    PegWindow::Draw();
    screen->EndDraw();
}

int32_t OpenToolsMenu(FieldDescriptor* table, int16_t owner, void* record) {
    PegPresentationManager* manager = PegThing::Presentation();
    if (!manager) return 0;
    auto* popUp = new WinTools(owner, table, record);
    manager->AddChild(popUp);
    popUp->RunModal();
    return 0;
}

void RefreshToolsForm(WinTools* popUp) {
    if (popUp && popUp->Form()) popUp->Form()->RefreshFields();
}
