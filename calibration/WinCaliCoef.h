#pragma once
// The manual calibration coefficients (id 224): the seven coefficients typed by hand, each
// within 0.5 to 2.0. Saving changes marks the calibration as applied, which the calibration
// screen shows with its "M" marker while no run exists. CALIBRATION FACTORS of the advanced
// setup menu opens it. There is no tools pop-up.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class Editor;

extern FieldDescriptor CaliCoefFormTable[];

class WinCaliCoef : public PegWindow {
public:
    WinCaliCoef();

    int32_t HandleMessage(const PegMessageRecord& message) override;

    Editor* Form() const { return form_; }

private:
    Editor* form_ = nullptr;
};
