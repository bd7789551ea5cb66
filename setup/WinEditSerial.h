#pragma once
// The serial link (window id 239): speed, parity, stop bits and flow control of the host link,
// edited in place in SetupData; the length is always 8 bits and the link's enabled byte is the
// communication screen's. Opened above the communication screen by SERIAL PARAM.

#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

extern FieldDescriptor SerialLinkTable[];

class WinEditSerial : public SetupScreen {
public:
    WinEditSerial();
};
