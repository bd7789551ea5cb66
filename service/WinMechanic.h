#pragma once
// The mechanics screen (id 245): five mechanical test cycles, the HGB LED switch, and the doors
// to the sensor view and the valve test. The LED state lives in the screen: each new mechanics
// screen starts with the LED off.

#include "service/MenuScreen.h"

extern FieldDescriptor MechanicMenuTable[];

class WinMechanic : public MenuScreen {
public:
    WinMechanic();
    ~WinMechanic() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;

    uint32_t LedState() const { return ledState_; }
    PegTextButton* LedButton() const { return ledButton_; }

private:
    PegTextButton* ledButton_ = nullptr;
    uint32_t ledState_ = 0;
};
