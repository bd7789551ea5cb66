/*
 * Hosts the coefficient form and, when the window goes away after a modification, sets the
 * calibration state to 1. The form's Modified flag is the only link between the two: it is read on
 * PM_CLOSE or PM_DESTROY, before the base class handles the message.
 */
#include "calibration/WinCaliCoef.h"

#include "data/Globals.h"
#include "forms/Editor.h"
#include "forms/dialogs/Prompts.h"
#include "ids/ProgramIds.h"
#include "kit/PegPresentationManager.h"
#include "resources/Images.h"

namespace {
const PegRectangle ScreenRect(0, 30, 239, 319);
}  // namespace

WinCaliCoef::WinCaliCoef() : PegWindow(ScreenRect, FF_THIN) {
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetId(WID_COEFF_CALI);
    // No record is passed, because the rows of CaliCoefFormTable hold the addresses of the
    // coefficients in SetupData.
    form_ = new Editor(&ScreenRect, CaliCoefFormTable, nullptr, 1);
    form_->SetBackground(&BackgroundPattern);
    AddChild(form_, false);
}

int32_t WinCaliCoef::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_CLOSE:
    case PM_DESTROY:
        // Runs once: the flag is cleared before the state changes.
        if (form_ && form_->Modified()) {
            form_->ClearModified();
            WinPrompt* wait = ShowWaitBox();
            Calibration.State = 1;
            if (wait && Presentation()) Presentation()->DestroyThing(wait);
        }
        return PegWindow::HandleMessage(message);
    // The form answers a leave request, since it holds the entries.
    case MSG_LEAVE:
        return form_->HandleMessage(message);
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}
