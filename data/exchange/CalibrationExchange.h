#pragma once

#include <cstddef>
#include <cstdint>

#include "data/CalibrationRecords.h"
#include "data/Counts.h"
#include "data/exchange/ExchangeStream.h"

// The calibration ("CALIBRATION" ... "COEFF" with the first five coefficients of the setup
// record, then the calibrator lot); the runs follow, each written by CalibrationRunBlock.
// Reading changes the setup coefficients only when all five given are within range.
std::size_t CalibrationRecordBlock(CalibrationRecord* record, ExchangeStream* io);
std::size_t CalibratorLotBlock(CalibratorLot* lot, ExchangeStream* io, std::int8_t unit);
std::size_t CalibrationRunBlock(CalibrationRun* run, unsigned index, ExchangeStream* io, std::int8_t unit);
