#pragma once
// The technician menu (id 208), reached from the services menu at the technician level only: the
// production adjustment and the counting parameters, the clean-out cycle, the CO switch, the
// intervention notice, and BACKUP and RESTORE of the system settings in its tools pop-up. The CO
// state lives with the screen: each new technician menu starts with CO off. Nothing is driven,
// recorded, saved or restored in this system.

#include <cstdint>

#include "service/MenuScreen.h"

extern FieldDescriptor TechnicianMenuTable[];
extern FieldDescriptor TechnicianToolsTable[];

class WinTechnician : public MenuScreen {
public:
    WinTechnician();
    ~WinTechnician() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;

    uint32_t CoState() const { return coState_; }
    PegTextButton* CoButton() const { return coButton_; }

private:
    PegTextButton* coButton_ = nullptr;
    uint32_t coState_ = 0;
};
