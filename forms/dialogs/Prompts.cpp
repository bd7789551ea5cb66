#include "forms/dialogs/Prompts.h"

#include "forms/Editor.h"
#include "kit/PegEventQueue.h"
#include "kit/PegMessageRecord.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegWideText.h"
#include "forms/dialogs/BoxRows.h"
#include "ids/ProgramIds.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

char16_t MessageBuffer[MESSAGE_BUFFER_SIZE + 1] = {};

void SetMessageText(const char16_t* text) {
    size_t n = 0;
    if (text) {
        while (n < static_cast<size_t>(MESSAGE_BUFFER_SIZE) && text[n] != 0) {
            MessageBuffer[n] = text[n];
            ++n;
        }
    }
    MessageBuffer[n] = 0;
}

namespace {

constexpr FieldDescriptor OkButton() { return BoxButton(Cell(18, 15), TEXT_OK, PM_CLOSE, 4); }
constexpr FieldDescriptor BoxEnd() { return FIELD_TERMINATOR(4, 4, 30, 15, COLORS_NORMAL); }

}  // namespace

FieldDescriptor WarningOkTable[] = {BoxTitle(TEXT_WARNING), BoxTextArea(Cell(6, 8), 26, 6), BoxBufferText(), OkButton(),
                                    BoxEnd()};
// The update screen's notices ("THE VERSION RELEASE HAS BEEN SUCCESSFULLY UPLOADED. AFTER
// CONFIRMATION, THE INSTRUMENT WILL REBOOT.", the driver's with its file name) wrap to five lines of
// the box font, two more than the six cells of the other boxes hold. As in the INPUT ERROR box, the
// text area is two rows taller and the OK button and the box's bottom move down with it.
FieldDescriptor InformationOkTable[] = {BoxTitle(TEXT_INFORMATION), BoxTextArea(Cell(6, 8), 26, 8), BoxBufferText(),
                                        BoxButton(Cell(18, 17), TEXT_OK, PM_CLOSE, 4),
                                        FIELD_TERMINATOR(4, 4, 30, 17, COLORS_NORMAL)};
// A notice that still asks YES or NO: the technician's intervention notice.
FieldDescriptor InformationYesNoTable[] = {BoxTitle(TEXT_INFORMATION),
                                           BoxTextArea(Cell(6, 8), 26, 6),
                                           BoxBufferText(),
                                           BoxButton(Cell(27, 15), TEXT_YES, MSG_YES, 4),
                                           BoxButton(Cell(6, 15), TEXT_NO, MSG_NO, 4),
                                           BoxEnd()};
FieldDescriptor YesNoTable[] = {BoxTitle(TEXT_WARNING),
                                BoxTextArea(Cell(6, 8), 26, 6),
                                BoxBufferText(),
                                BoxButton(Cell(27, 15), TEXT_YES, MSG_YES, 4),
                                BoxButton(Cell(6, 15), TEXT_NO, MSG_NO, 4),
                                BoxEnd()};
FieldDescriptor LeaveQuestionTable[] = {BoxTitle(TEXT_WARNING),
                                        BoxTextArea(Cell(6, 8), 26, 6),
                                        BoxBufferText(),
                                        BoxButton(Cell(27, 15), TEXT_YES, PM_CLOSE, 4),
                                        BoxButton(Cell(6, 15), TEXT_NO, MSG_NO, 4),
                                        BoxEnd()};
// The questions whose YES carries its own answer: a save, a load, or deleting everything.
FieldDescriptor SaveQuestionTable[] = {BoxTitle(TEXT_WARNING),
                                       BoxTextArea(Cell(6, 8), 26, 6),
                                       BoxBufferText(),
                                       BoxButton(Cell(27, 15), TEXT_YES, MSG_SAVE, 4),
                                       BoxButton(Cell(6, 15), TEXT_NO, PM_CLOSE, 4),
                                       BoxEnd()};
FieldDescriptor LoadQuestionTable[] = {BoxTitle(TEXT_WARNING),
                                       BoxTextArea(Cell(6, 8), 26, 6),
                                       BoxBufferText(),
                                       BoxButton(Cell(27, 15), TEXT_YES, MSG_LOAD, 4),
                                       BoxButton(Cell(6, 15), TEXT_NO, MSG_NO, 4),
                                       BoxEnd()};
FieldDescriptor DeleteAllQuestionTable[] = {BoxTitle(TEXT_WARNING),
                                            BoxTextArea(Cell(6, 8), 26, 6),
                                            BoxBufferText(),
                                            BoxButton(Cell(27, 15), TEXT_YES, MSG_DELETE_ALL, 4),
                                            BoxButton(Cell(6, 15), TEXT_NO, PM_CLOSE, 4),
                                            BoxEnd()};
FieldDescriptor AccessDeniedTable[] = {BoxTitle(TEXT_ACCESS_DENIED), BoxTextArea(Cell(6, 8), 26, 6),
                                       BoxFixedText(TEXT_ACCESS_DENIED_MESSAGE), OkButton(), BoxEnd()};
// A refusal names the field and its limits ("INPUT PARAMETER SHUT DOWN (mn) IS WRONG.\rIT MUST BE
// BETWEEN 30.00 AND 720.00.") and, with the widest limits and the longest labels of the forms, wraps
// to four lines of the box font, one more than the six cells of the other boxes hold. The text area
// is two rows taller (five lines, one to spare for a longer translation), and the OK button and the
// box's bottom move down with it; the box keeps its place, its width, its title and its button.
FieldDescriptor InputErrorTable[] = {BoxTitle(TEXT_INPUT_ERROR), BoxTextArea(Cell(6, 8), 26, 8), BoxBufferText(),
                                     BoxButton(Cell(18, 17), TEXT_OK, PM_CLOSE, 4),
                                     FIELD_TERMINATOR(4, 4, 30, 17, COLORS_NORMAL)};
FieldDescriptor LogsFullTable[] = {BoxTitle(TEXT_WARNING),
                                   BoxTextArea(Cell(6, 8), 26, 6),
                                   BoxBufferText(),
                                   BoxButton(Cell(27, 15), TEXT_YES, MSG_YES, 4),
                                   BoxButton(Cell(6, 15), TEXT_NO, PM_CLOSE, 4),
                                   BoxEnd()};
FieldDescriptor TextPromptTable[] = {BoxTitle(TEXT_WARNING), BoxTextArea(Cell(6, 8), 26, 6), BoxBufferText(),
                                     OkButton(), BoxEnd()};
FieldDescriptor WaitBoxTable[] = {BoxTitle(TEXT_INFORMATION), BoxTextArea(Cell(6, 9), 22, 5),
                                  BoxFixedText(TEXT_PROCESSING), FIELD_TERMINATOR(4, 4, 26, 12, COLORS_NORMAL)};
// The power-up message takes four lines of the 12-pixel font and its frame: the area spans the
// box (its widest line, "SHOULD NOT EXCEED 3 MN.", fits whole) and is four rows higher than six
// cells, which held three lines only.
FieldDescriptor InitWaitBoxTable[] = {BoxTitle(TEXT_INFORMATION), BoxTextArea(Cell(8, 7), 25, 6.5f),
                                      BoxFixedText(TEXT_INIT_WAIT), FIELD_TERMINATOR(7, 2, 27, 13, COLORS_NORMAL)};
FieldDescriptor DefaultPromptTable[] = {BoxTitle(TEXT_WARNING),
                                        BoxTextArea(Cell(6, 8), 26, 10),
                                        BoxFixedText(TEXT_NO_TOOLS),
                                        BoxButton(Cell(5, 23), TEXT_SEND, MSG_SEND, 25),
                                        BoxButton(Cell(5, 28), TEXT_EXIT, PM_CLOSE, 10),
                                        FIELD_TERMINATOR(4, 4, 30, 30, COLORS_NORMAL)};

WinPrompt::WinPrompt(FieldDescriptor* table) : PegWindow(FF_THICK) {
    SetRoleColor(PCI_STEXT, WHITE);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetId(WID_PROMPT);
    const PegRectangle none(0, 0, 0, 0);
    form_ = new Editor(&none, table ? table : DefaultPromptTable, nullptr, 0);
    form_->SetStyleBits(FF_THICK);
    // The window takes the form's rectangle before the form is added, so the form stays where
    // its table put it.
    SetRect(form_->Rect());
    AddChild(form_, false);
    ComputeClientRect();
    SetStatusBits(PSF_ALWAYS_ON_TOP);
}

WinPrompt::~WinPrompt() = default;

int32_t WinPrompt::HandleMessage(const PegMessageRecord& message) {
    int32_t answer = 0;
    switch (message.type) {
    case MSG_YES:
        answer = PROMPT_YES;
        break;
    case MSG_NO:
        answer = PROMPT_NO;
        break;
    case PM_CLOSE:
        answer = PROMPT_CLOSED;
        break;
    case MSG_SAVE:
    case MSG_DELETE_ALL:
    case MSG_LOAD:
        answer = static_cast<int32_t>(message.type);
        break;
    case MSG_LEAVE:
        if (form_) {
            form_->StoreFields();
            form_->HandleMessage(message);
        }
        return 0;
    default:
        return PegWindow::HandleMessage(message);
    }
    MarkClosed();
    CloseWith(answer);
    return answer;
}

void WinPrompt::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    PegWindow::Draw();
    screen->EndDraw();
}

WinPrompt* CreatePrompt(FieldDescriptor* table) { return new WinPrompt(table); }

int32_t ShowPrompt(FieldDescriptor* table) {
    PegPresentationManager* manager = PegThing::Presentation();
    if (!manager) return PROMPT_CLOSED;
    WinPrompt* box = CreatePrompt(table);
    manager->AddChild(box);
    return box->RunModal();
}

namespace {

WinPrompt* ShowWaitTable(FieldDescriptor* table, bool centre) {
    PegPresentationManager* manager = PegThing::Presentation();
    if (!manager) return nullptr;
    WinPrompt* box = CreatePrompt(table);
    box->ClearStatusBits(PSF_ACCEPTS_FOCUS);
    if (centre) manager->CenterChild(box);
    manager->AddChild(box);
    return box;
}

int32_t RunCentred(WinPrompt* box) {
    PegPresentationManager* manager = PegThing::Presentation();
    if (!manager) {
        delete box;
        return PROMPT_CLOSED;
    }
    manager->CenterChild(box);
    manager->AddChild(box);
    return box->RunModal();
}

}  // namespace

WinPrompt* ShowWaitBox() { return ShowWaitTable(WaitBoxTable, true); }

namespace {

// The wait box that a one-shot timer of its own ends.
class TimedWaitBox : public WinPrompt {
public:
    static constexpr uint16_t TIMER_ID = 1;
    TimedWaitBox() : WinPrompt(WaitBoxTable) {}
    ~TimedWaitBox() override {
        if (PegEventQueue* queue = MessageQueue()) queue->StopTimer(this, TIMER_ID);
    }
    int32_t HandleMessage(const PegMessageRecord& message) override {
        if (message.type == PM_TIMER) {
            MarkClosed();
            CloseWith(PROMPT_CLOSED);
            return PROMPT_CLOSED;
        }
        // Its form has no button: nothing the user does closes it early.
        if (message.type == PM_CLOSE || message.type == MSG_LEAVE) return 0;
        return WinPrompt::HandleMessage(message);
    }
};

}  // namespace

int32_t RunWaitBox(uint32_t ticks) {
    PegPresentationManager* manager = PegThing::Presentation();
    PegEventQueue* queue = PegThing::MessageQueue();
    if (!manager || !queue) return PROMPT_CLOSED;
    auto* box = new TimedWaitBox();
    box->ClearStatusBits(PSF_ACCEPTS_FOCUS);
    manager->CenterChild(box);
    manager->AddChild(box);
    queue->StartTimer(box, TimedWaitBox::TIMER_ID, ticks > 0 ? ticks : 1, 0);
    return box->RunModal();
}

WinPrompt* ShowInitWaitBox(int32_t centre) { return ShowWaitTable(InitWaitBoxTable, centre == 1); }

int32_t ShowTextPrompt(uint8_t textId) {
    SetMessageText(TextById(textId));
    return RunCentred(CreatePrompt(TextPromptTable));
}

int32_t ShowLogsFullPrompt() {
    SetMessageText(TextById(TEXT_LOGS_FULL));
    WinPrompt* box = CreatePrompt(LogsFullTable);
    box->SetStatusBits(PSF_ALWAYS_ON_TOP);
    return RunCentred(box);
}
