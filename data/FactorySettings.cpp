#include "data/FactorySettings.h"

const char16_t DefaultBiologistPassword[4] = u"318";
const char16_t DefaultTechnicianCodeA[5] = u"3KZQ";
const char16_t DefaultTechnicianCodeB[5] = u"6VXW";
// A locally administered address, so it can never collide with a maker's assigned range.
const std::uint8_t FactoryMacAddress[6] = {0x02, 0x4B, 0x52, 0x58, 0x00, 0x18};
const char SoftVersionText[] = "2.0.3";
const char SoftReleaseNumber[] = "002";
