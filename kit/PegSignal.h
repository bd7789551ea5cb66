#pragma once
// Signals carrying data: the scroll bars, sliders and combo boxes report a value with their signal.

#include <cstdint>

class PegThing;

// Hands PM_SIGNAL + id x 16 + signal (source from, the given parameter and data words) to the
// parent of from when its signal mask holds the signal; returns the parent's result, 0 without
// a parent or when masked.
int32_t PegSendSignal(PegThing* from, uint16_t signal, int32_t param, intptr_t data0 = 0, intptr_t data1 = 0);
