#pragma once
// The services menu (id 206), opened by SERVICE of the main menu at every access level: two short
// maintenance cycles, the error log, the repeatability runs, the hydraulics and mechanics menus,
// and the technician menu for technicians only.

#include "service/MenuScreen.h"

extern FieldDescriptor ServicesMenuTable[];

class WinServices : public MenuScreen {
public:
    WinServices();
    ~WinServices() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;
};
