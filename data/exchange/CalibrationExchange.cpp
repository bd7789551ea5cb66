/*
 * Writes and reads calibration records, their lots and their runs as keyed text lines, one
 * function serving both directions. The stream's Writing() picks the direction: writing appends to
 * the caller's stream and returns the length added, reading fills the structure from a bounded
 * copy of the text and returns 0. The record block carries its lot block inside it, while runs are
 * handled by separate calls. The coefficients live in SetupData, not in the record, so reading a
 * record can change the setup.
 */
#include "data/exchange/CalibrationExchange.h"

#include <cstring>
#include <string>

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
    // The stream may already hold text, so the result is a difference: Length going from 120 to
    // 300 returns 180.
    std::size_t start = io->Length;
    // Read from this block's own lines only.
    std::string block = io->Writing() ? std::string() : BoundedBlock(io->Text);
    ExchangeStream bounded = ExchangeStream::ForReading(block.c_str());
    ExchangeStream& s = io->Writing() ? *io : bounded;
    if (s.Writing()) {
        WriteLine(s, "TARGET");
    } else {
        // Clearing and the starting values come before the codecs, whose results would otherwise
        // be wiped.
        std::memset(lot, 0, sizeof *lot);
        lot->Date = ClockCopy;
        std::memcpy(lot->Operator, Instrument.Operator, sizeof lot->Operator);
        // The copy above takes the raw field without looking for a terminator; this caps it at ten
        // characters.
        lot->Operator[10] = 0;
    }
    CodecUnit(s, unit);
    CodecText(s, "LOT;", lot->Lot);
    CodecDate(s, "LOT DATE;", lot->Date);
    CodecTime(s, "LOT TIME;", lot->Date);
    CodecDate(s, "EXPIRY DATE;", lot->Expiry);
    CodecText(s, "OPERATOR;", lot->Operator);
    for (unsigned p = 0; p < CALIBRATION_PARAM_COUNT; ++p) {
        if (s.Writing()) {
            AppendParamLine(s, p, nullptr, &lot->Target[p], &lot->Limit[p], nullptr, nullptr, unit, 1);
        } else {
            ReadParamLine(s.Text, p, nullptr, &lot->Target[p], &lot->Limit[p], nullptr, nullptr, unit);
        }
    }
    return s.Writing() ? s.Length - start : 0;
}

std::size_t CalibrationRunBlock(CalibrationRun* run, unsigned index, ExchangeStream* io, std::int8_t unit) {
    if (run == nullptr || io == nullptr) return 0;
    std::size_t start = io->Length;
    // Read from this block's own lines only.
    std::string block = io->Writing() ? std::string() : BoundedBlock(io->Text);
    ExchangeStream bounded = ExchangeStream::ForReading(block.c_str());
    ExchangeStream& s = io->Writing() ? *io : bounded;
    if (s.Writing()) {
        WriteLine(s, "RESULT");
        CodecDate(s, "DATE;", run->Head.Date);
        CodecTime(s, "TIME;", run->Head.Date);
        WriteLine(s, "MODE;CALIBRATION");
        CodecUnit(s, unit);
        // The index counts from 0 and the line from 1: index 0 writes SEQ;1;0. Reading ignores the
        // index.
        AppendFormat(s, "SEQ;%u;0", index + 1);
        AppendLineEnd(s);
        WriteLine(s, "TEST;LMG");
    } else {
        std::memset(run, 0, sizeof *run);
        CodecDate(s, "DATE;", run->Head.Date);
        CodecTime(s, "TIME;", run->Head.Date);
        CodecUnit(s, unit);
    }
    CodecText(s, "OPERATOR;", run->Head.Operator);
    for (unsigned p = 0; p < CALIBRATION_PARAM_COUNT; ++p) {
        if (s.Writing()) {
            AppendParamLine(s, p, &run->Values[p], nullptr, nullptr, nullptr, nullptr, unit, 1);
        } else {
            ReadParamLine(s.Text, p, &run->Values[p], nullptr, nullptr, nullptr, nullptr, unit);
        }
    }
    return s.Writing() ? s.Length - start : 0;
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
    // The record's lines end where its runs begin.
    std::string block = BoundedBlock(io->Text);
    ExchangeStream recordIn = ExchangeStream::ForReading(block.c_str());
    io = &recordIn;
    // Only the record's own fields are reset here; CalibratorLotBlock clears the lot itself.
    record->RunCount = 0;
    record->State = 0;
    std::memset(record->Operator, 0, sizeof record->Operator);
    std::memset(&record->Date, 0, sizeof record->Date);
    CodecDate(*io, "DATE;", record->Date);
    CodecTime(*io, "TIME;", record->Date);
    CodecText(*io, "OPERATOR;", record->Operator);
    // Read into a local first: a missing, unreadable or excessive count leaves RunCount at 0.
    std::uint8_t count = 0;
    if (CodecInteger(*io, "ITEM_CALI;", count) != nullptr && count <= MAX_CALIBRATION_RUNS) {
        record->RunCount = count;
    }
    const char* coeffLine = FindKey(io->Text, "COEFF", 0, 1);
    if (coeffLine != nullptr) {
        // A coefficient outside its range would scale every later result; such a file changes none.
        // A missing coefficient line must not take the lot target of the same name.
        const std::string section = BoundedBlock(coeffLine, {"TARGET", "RESULT", "CRC;"});
        const char* coeff = section.c_str();
        ExchangeStream in = ExchangeStream::ForReading(coeff);
        float read[CALIBRATION_PARAM_COUNT];
        bool valid = true;
        for (unsigned p = 0; p < CALIBRATION_PARAM_COUNT; ++p) {
            // A coefficient without a line keeps its current value, which must still pass the
            // range test.
            read[p] = coefficients[p];
            bool given = FindKey(coeff, CoefficientKeys[p], 0, 1) != nullptr;
            // An absent line is accepted, but a line that is there and cannot be read rejects the
            // whole set.
            if (CodecFloat(in, CoefficientKeys[p], read[p]) == nullptr && given) valid = false;
            // Written as a negated range test so that NaN, which fails both comparisons, is
            // rejected too.
            if (!(read[p] >= CALI_COEF_MIN && read[p] <= CALI_COEF_MAX)) valid = false;
        }
        if (valid) std::memcpy(coefficients, read, sizeof read);
    }
    // The lot shares keys such as OPERATOR; with the record, so its reading starts at TARGET, past
    // the record's own lines. Without that line it is given the whole record block.
    const char* target = FindKey(io->Text, "TARGET", 0, 1);
    ExchangeStream lotIn = ExchangeStream::ForReading(target != nullptr ? target : io->Text);
    CalibratorLotBlock(&record->Lot, &lotIn, UNIT_STANDARD);
    return 0;
}
