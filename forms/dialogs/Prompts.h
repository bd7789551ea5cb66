#pragma once
// Message boxes and questions: a small always-on-top window holding one form built from a box
// table (title, text box, text, answer buttons). The caller puts the text into MessageBuffer,
// runs the box with ShowPrompt and gets the answer as a number. The wait boxes are not modal:
// the caller removes them when its work is done.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class Editor;

// The text of the next box: at most 120 characters and the terminator.
inline constexpr int MESSAGE_BUFFER_SIZE = 120;
extern char16_t MessageBuffer[MESSAGE_BUFFER_SIZE + 1];

// Copies at most 120 characters of text into MessageBuffer (null empties it).
void SetMessageText(const char16_t* text);

class WinPrompt : public PegWindow {
public:
    // A null table gives the "NO TOOLS AVAILABLE IN THIS WINDOW" box.
    explicit WinPrompt(FieldDescriptor* table);
    ~WinPrompt() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;
    Editor* Form() const { return form_; }

private:
    Editor* form_ = nullptr;
};

// Runs a box modally: PROMPT_CLOSED, PROMPT_YES, PROMPT_NO, or MSG_SAVE, MSG_DELETE_ALL and
// MSG_LOAD unchanged; the kit's exit value when the program ends meanwhile.
int32_t ShowPrompt(FieldDescriptor* table);
// A box not yet added anywhere.
WinPrompt* CreatePrompt(FieldDescriptor* table);
// The shown "PROCESSING ...\rPLEASE WAIT" box; the caller destroys it through the presentation
// manager's DestroyThing.
WinPrompt* ShowWaitBox();
// The "PROCESSING ...\rPLEASE WAIT" box run modally for a number of 50 ms ticks, where a
// stand-in for work must keep the user waiting as long as the work would.
int32_t RunWaitBox(uint32_t ticks);
// The start-up wait box, centred only when centre is 1.
WinPrompt* ShowInitWaitBox(int32_t centre);
// A warning box with the text of one message id.
int32_t ShowTextPrompt(uint8_t textId);
// The logs-full question: PROMPT_YES for YES, PROMPT_CLOSED for NO.
int32_t ShowLogsFullPrompt();

// The standard box tables shared by every screen.
extern FieldDescriptor WarningOkTable[];
extern FieldDescriptor InformationOkTable[];
extern FieldDescriptor InformationYesNoTable[];
extern FieldDescriptor YesNoTable[];
extern FieldDescriptor LeaveQuestionTable[];
// YES answers MSG_SAVE, NO closes (PROMPT_CLOSED).
extern FieldDescriptor SaveQuestionTable[];
// YES answers MSG_LOAD, NO answers PROMPT_NO.
extern FieldDescriptor LoadQuestionTable[];
// YES answers MSG_DELETE_ALL, NO closes (PROMPT_CLOSED).
extern FieldDescriptor DeleteAllQuestionTable[];
extern FieldDescriptor AccessDeniedTable[];
extern FieldDescriptor InputErrorTable[];
extern FieldDescriptor LogsFullTable[];
extern FieldDescriptor TextPromptTable[];
extern FieldDescriptor WaitBoxTable[];
extern FieldDescriptor InitWaitBoxTable[];
extern FieldDescriptor DefaultPromptTable[];
