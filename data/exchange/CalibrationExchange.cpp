#include "data/exchange/CalibrationExchange.h"

#include <cstring>

#include "data/Globals.h"
#include "data/Units.h"
#include "data/exchange/ExchangeText.h"
#include "data/exchange/FieldCodec.h"
#include "data/exchange/ParamLine.h"

namespace {

const char* const CoefficientKeys[CALIBRATION_PARAM_COUNT] = {"WBC;", "RBC;", "HGB;", "HCT;", "PLT;"};

void WriteLine(ExchangeStream& out, const char* text) {
    AppendText(out, text);
    AppendLineEnd(out);
}

}  // namespace

std::size_t CalibratorLotBlock(CalibratorLot* lot, ExchangeStream* io, std::int8_t unit) {
    if (lot == nullptr || io == nullptr) return 0;
    std::size_t start = io->Length;
    if (io->Writing()) {
        WriteLine(*io, "TARGET");
    } else {
        std::memset(lot, 0, sizeof *lot);
        lot->Date = ClockCopy;
        std::memcpy(lot->Operator, Instrument.Operator, sizeof lot->Operator);
        lot->Operator[10] = 0;
    }
    CodecUnit(*io, unit);
    CodecText(*io, "LOT;", lot->Lot);
    CodecDate(*io, "LOT DATE;", lot->Date);
    CodecTime(*io, "LOT TIME;", lot->Date);
    CodecDate(*io, "EXPIRY DATE;", lot->Expiry);
    CodecText(*io, "OPERATOR;", lot->Operator);
    for (unsigned p = 0; p < CALIBRATION_PARAM_COUNT; ++p) {
        if (io->Writing()) {
            AppendParamLine(*io, p, nullptr, &lot->Target[p], &lot->Limit[p], nullptr, nullptr, unit, 1);
        } else {
            ReadParamLine(io->Text, p, nullptr, &lot->Target[p], &lot->Limit[p], nullptr, nullptr, unit);
        }
    }
    return io->Writing() ? io->Length - start : 0;
}

std::size_t CalibrationRunBlock(CalibrationRun* run, unsigned index, ExchangeStream* io, std::int8_t unit) {
    if (run == nullptr || io == nullptr) return 0;
    std::size_t start = io->Length;
    if (io->Writing()) {
        WriteLine(*io, "RESULT");
        CodecDate(*io, "DATE;", run->Head.Date);
        CodecTime(*io, "TIME;", run->Head.Date);
        WriteLine(*io, "MODE;CALIBRATION");
        CodecUnit(*io, unit);
        AppendFormat(*io, "SEQ;%u;0", index + 1);
        AppendLineEnd(*io);
        WriteLine(*io, "TEST;LMG");
    } else {
        std::memset(run, 0, sizeof *run);
        CodecDate(*io, "DATE;", run->Head.Date);
        CodecTime(*io, "TIME;", run->Head.Date);
        CodecUnit(*io, unit);
    }
    CodecText(*io, "OPERATOR;", run->Head.Operator);
    for (unsigned p = 0; p < CALIBRATION_PARAM_COUNT; ++p) {
        if (io->Writing()) {
            AppendParamLine(*io, p, &run->Values[p], nullptr, nullptr, nullptr, nullptr, unit, 1);
        } else {
            ReadParamLine(io->Text, p, &run->Values[p], nullptr, nullptr, nullptr, nullptr, unit);
        }
    }
    return io->Writing() ? io->Length - start : 0;
}

std::size_t CalibrationRecordBlock(CalibrationRecord* record, ExchangeStream* io) {
    if (record == nullptr || io == nullptr) return 0;
    std::size_t start = io->Length;
    float* coefficients = SetupData.Coefficients.CalibrationCoefficients;
    if (io->Writing()) {
        WriteLine(*io, "CALIBRATION");
        CodecDate(*io, "DATE;", record->Date);
        CodecTime(*io, "TIME;", record->Date);
        CodecText(*io, "OPERATOR;", record->Operator);
        CodecInteger(*io, "ITEM_CALI;", record->RunCount);
        WriteLine(*io, "COEFF");
        for (unsigned p = 0; p < CALIBRATION_PARAM_COUNT; ++p) CodecFloat(*io, CoefficientKeys[p], coefficients[p]);
        CalibratorLotBlock(&record->Lot, io, UNIT_STANDARD);
        return io->Length - start;
    }
    record->RunCount = 0;
    record->State = 0;
    std::memset(record->Operator, 0, sizeof record->Operator);
    std::memset(&record->Date, 0, sizeof record->Date);
    CodecDate(*io, "DATE;", record->Date);
    CodecTime(*io, "TIME;", record->Date);
    CodecText(*io, "OPERATOR;", record->Operator);
    std::uint8_t count = 0;
    if (CodecInteger(*io, "ITEM_CALI;", count) != nullptr && count <= MAX_CALIBRATION_RUNS) {
        record->RunCount = count;
    }
    const char* coeff = FindKey(io->Text, "COEFF", 0, 1);
    if (coeff != nullptr) {
        // A coefficient outside its range would scale every later result; such a file changes none.
        ExchangeStream in = ExchangeStream::ForReading(coeff);
        float read[CALIBRATION_PARAM_COUNT];
        bool valid = true;
        for (unsigned p = 0; p < CALIBRATION_PARAM_COUNT; ++p) {
            read[p] = coefficients[p];
            bool given = FindKey(coeff, CoefficientKeys[p], 0, 1) != nullptr;
            if (CodecFloat(in, CoefficientKeys[p], read[p]) == nullptr && given) valid = false;
            if (!(read[p] >= CALI_COEF_MIN && read[p] <= CALI_COEF_MAX)) valid = false;
        }
        if (valid) std::memcpy(coefficients, read, sizeof read);
    }
    const char* target = FindKey(io->Text, "TARGET", 0, 1);
    ExchangeStream lotIn = ExchangeStream::ForReading(target != nullptr ? target : io->Text);
    CalibratorLotBlock(&record->Lot, &lotIn, UNIT_STANDARD);
    return 0;
}
