#pragma once
// The sensor view (id 228): the live sensor readings and switch states, redisplayed every 9 ticks
// while the screen is shown. Nothing in this system fills the readings, so they show 0; the view
// only reads them and never writes its rounded display back.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class Editor;

struct SensorStatusRecord {
    float pressure = 0.0f;
    float temperature = 0.0f;
    uint16_t hgb = 0;
    uint16_t wbc = 0;
    uint16_t plt = 0;
    uint8_t homeNeedle = 0;
    uint8_t homeRocker = 0;
    uint8_t homeSyringe = 0;
    uint8_t doorSwitch = 0;
    uint8_t startSwitch = 0;
};

// The live sensor state; it outlives the screen, and a new sensor view clears it.
extern SensorStatusRecord SensorStatus;
// Labels and read-only values, one line each, in font 3.
extern FieldDescriptor SensorTable[];

inline constexpr uint16_t SENSOR_TIMER_ID = 3;
inline constexpr int32_t SENSOR_TIMER_TICKS = 9;

class WinCemParam : public PegWindow {
public:
    WinCemParam();
    ~WinCemParam() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;

    Editor* Form() const { return form_; }

private:
    Editor* form_ = nullptr;
};
