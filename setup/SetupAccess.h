#pragma once
// Who may open which setup screen. The level comes from the login; the empty level of an open
// login form (USER_LEVEL_NUL) has the rights of USR, so it is refused wherever USR is.

// The advanced setup menu and the screens behind it: biologists and technicians.
bool MayOpenAdvancedSetup();
// The communication screen and the serial number: technicians only.
bool IsTechnicianLevel();
// The cycle-counter reset: the service mode of the second technician code, whatever the level.
bool IsServiceMode();

// The "ACCESS DENIED" box; returns once it is closed.
void ShowAccessDenied();
