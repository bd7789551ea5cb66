#pragma once
// The counting parameters (id 227): the gains, thresholds, pulse widths and lyse volume of one
// blood type, with BLANK HGB and PLT OFFSET that hold for every type. The stored values are
// channel units; the screen shows and takes them in screen units through a working copy, and
// writes back only what was edited, so the lossy conversion never moves a value nobody touched.
// The TYPE list chooses the type on the screen itself. The thresholds, widths, PLT OFFSET and
// LYSE take the focus only in the service mode of the second technician code.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

// The values of one type in screen units.
struct GainValues {
    std::uint8_t WbcGain;
    std::uint8_t RbcGain;
    std::uint8_t PltGain;
    std::uint16_t ThresWbc;
    std::uint16_t ThresRbc;
    std::uint16_t ThresPltL;
    std::uint16_t ThresPltH;
    std::uint16_t WidthWbc[2];
    std::uint16_t WidthRbc[2];
    std::uint16_t WidthPlt[2];
    std::uint16_t Lyse;
};

struct GainEntryRecord {
    GainValues Working;  // bound to the form
    GainValues Loaded;   // as the last load left them, to tell what was edited
    std::uint8_t Type;   // bound to the TYPE list
    std::uint8_t LoadedType;
};

// The one working copy of the system.
extern GainEntryRecord GainEntry;

// Fills the working copy from the type's stored values, converted to screen units.
void LoadGainProfile(std::uint8_t type);
// Writes each working value that differs from its loaded value back into the loaded type,
// converted to stored units; LYSE is always written.
void StoreGainProfile();

extern FieldDescriptor SetGainTable[];

// Field numbers (the row's position plus 1) of the rows the screen and its tests name.
inline constexpr std::uint16_t SET_GAIN_BLANK_FIELD = 2;
inline constexpr std::uint16_t SET_GAIN_WBC_GAIN_FIELD = 3;
inline constexpr std::uint16_t SET_GAIN_TYPE_FIELD = 6;
inline constexpr std::uint16_t SET_GAIN_FIRST_SERVICE_FIELD = 9;
inline constexpr std::uint16_t SET_GAIN_LAST_SERVICE_FIELD = 20;
inline constexpr std::uint16_t SET_GAIN_ROW_COUNT = 24;

class WinSetGain : public SetupScreen {
public:
    WinSetGain();
    int32_t HandleMessage(const PegMessageRecord& message) override;
    // Whether the service fields were built able to take the focus.
    bool ServiceFieldsEditable() const { return serviceMode_; }

protected:
    bool CommitAtClose(CommitMoment moment) override;

private:
    void ChangeType(const PegMessageRecord& message);
    void LockServiceFields();

    bool serviceMode_ = false;
};
