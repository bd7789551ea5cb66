/*
 * Writes a calibration record and its runs as text lines ending in a carriage return, reads them
 * back and checks what survives. The record block also carries the calibration coefficients, which
 * live in the global SetupData, so reading a record can change the setup. The tests therefore
 * alter the coefficients between writing and reading to see where a value came from. Damaged,
 * missing and null input is covered as well.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/Defaults.h"
#include "data/Globals.h"
#include "data/Units.h"
#include "data/WideText.h"
#include "data/exchange/CalibrationExchange.h"

namespace {

class CalibrationExchange : public ::testing::Test {
protected:
    void SetUp() override {
        // Puts the global setup back to its defaults, so coefficients changed by one test do not
        // reach the next.
        InitDefaults();
        CopyWide(Instrument.Operator, "BIO");
        record = std::make_unique<CalibrationRecord>();
        std::memset(record.get(), 0, sizeof *record);
        record->RunCount = 3;
        record->State = 1;
        CopyWide(record->Operator, "CAL");
        // The order is second, minute, hour, an unused place here, then day, month and two-digit
        // year: this is written as 04/05/2006 and 03:02:01.
        record->Date = DateStamp{1, 2, 3, 0, 4, 5, 6};
        CopyWide(record->Lot.Lot, "CAL-7");
        record->Lot.Expiry = DateStamp{0, 0, 0, 0, 1, 2, 12};
        for (unsigned p = 0; p < CALIBRATION_PARAM_COUNT; ++p) {
            // Every parameter gets its own target, so a mixed-up line shows: WBC 5, RBC 6, up to
            // PLT 9.
            record->Lot.Target[p] = 5.0f + static_cast<float>(p);
            record->Lot.Limit[p] = 2.0f;
        }
        float coefficients[] = {1.1f, 0.9f, 1.0f, 1.2f, 0.8f};
        std::memcpy(SetupData.Coefficients.CalibrationCoefficients, coefficients, sizeof coefficients);
    }

    // Puts the record block and then one run into the same stream. The order matters, because the
    // tests look for the run behind the record. Result() gives the length written, which cuts the
    // string to size.
    std::string Write() {
        std::vector<char> buffer(8000);
        ExchangeStream out = ExchangeStream::ForWriting(buffer.data(), buffer.size());
        CalibrationRecordBlock(record.get(), &out);
        CalibrationRun run;
        std::memset(&run, 0, sizeof run);
        run.Values[PARAM_HGB] = {14.2f, PARAM_HIGH};
        CalibrationRunBlock(&run, 0, &out, UNIT_STANDARD);
        return std::string(buffer.data(), out.Result());
    }

    std::unique_ptr<CalibrationRecord> record;
};

}  // namespace

TEST_F(CalibrationExchange, RoundTrip) {
    std::string text = Write();
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with the given lines.
    EXPECT_EQ(text.rfind("CALIBRATION\rDATE;04/05/2006\rTIME;03:02:01\rOPERATOR;CAL\rITEM_CALI;3\rCOEFF\r"
                         "WBC;1.100\rRBC;0.900\rHGB;1.000\rHCT;1.200\rPLT;0.800\rTARGET\rUNIT;1\rLOT;CAL-7\r",
                         0),
              0u);
    EXPECT_NE(text.find("\rRESULT\rDATE;00/00/2000\rTIME;00:00:00\rMODE;CALIBRATION\rUNIT;1\rSEQ;1;0\rTEST;LMG\r"),
              std::string::npos);
    // Overwrites the coefficient after writing, so the 1.1 found below can only have come from the
    // text.
    SetupData.Coefficients.CalibrationCoefficients[0] = 1.0f;
    auto back = std::make_unique<CalibrationRecord>();
    ExchangeStream in = ExchangeStream::ForReading(text.c_str());
    EXPECT_EQ(CalibrationRecordBlock(back.get(), &in), 0u);
    EXPECT_EQ(back->RunCount, 3);
    // The record was written with State 1, but its header has no line for it, so a record read
    // back has State 0.
    EXPECT_EQ(back->State, 0u);
    EXPECT_EQ(std::u16string(back->Operator), u"CAL");
    EXPECT_EQ(back->Date.Year, 6);
    EXPECT_FLOAT_EQ(SetupData.Coefficients.CalibrationCoefficients[0], 1.1f);
    EXPECT_EQ(std::u16string(back->Lot.Lot), u"CAL-7");
    EXPECT_EQ(back->Lot.Expiry.Year, 12);
    EXPECT_FLOAT_EQ(back->Lot.Target[PARAM_PLT], 9.0f);
    EXPECT_FLOAT_EQ(back->Lot.Limit[PARAM_PLT], 2.0f);
    const char* result = std::strstr(text.c_str(), "\rRESULT");
    ASSERT_NE(result, nullptr);
    CalibrationRun run;
    ExchangeStream runIn = ExchangeStream::ForReading(result);
    CalibrationRunBlock(&run, 0, &runIn, UNIT_STANDARD);
    EXPECT_FLOAT_EQ(run.Values[PARAM_HGB].Value, 14.2f);
    EXPECT_EQ(run.Values[PARAM_HGB].Status, PARAM_HIGH);
}

// One bad WBC coefficient must reject the whole set. The text still offers 0.900 for RBC, yet the
// 1.0 set just before reading has to stay.
TEST_F(CalibrationExchange, CoefficientsOutOfRangeChangeNothing) {
    for (const char* bad : {"WBC;2.500", "WBC;0.100", "WBC;nan", "WBC;1e30"}) {
        std::string text = Write();
        // The first match is the coefficient line, since COEFF comes before TARGET; 9 is the
        // length of the text replaced.
        text.replace(text.find("WBC;1.100"), 9, bad);
        float before[5];
        std::memcpy(before, SetupData.Coefficients.CalibrationCoefficients, sizeof before);
        SetupData.Coefficients.CalibrationCoefficients[1] = 1.0f;
        auto back = std::make_unique<CalibrationRecord>();
        ExchangeStream in = ExchangeStream::ForReading(text.c_str());
        CalibrationRecordBlock(back.get(), &in);
        EXPECT_FLOAT_EQ(SetupData.Coefficients.CalibrationCoefficients[1], 1.0f) << bad;
        // Restores 0.9, so the next pass again writes an RBC value that differs from the 1.0 being
        // guarded.
        SetupData.Coefficients.CalibrationCoefficients[1] = before[1];
    }
}

TEST_F(CalibrationExchange, BlocksEndAtTheNextRun) {
    // A line missing from the record, its lot or a run is never taken from a later block.
    std::string text = Write();
    CalibrationRun second;
    std::memset(&second, 0, sizeof second);
    // This 7.5 is the bait: a search for WBC that ran past the end of its block could pick it up.
    second.Values[PARAM_WBC] = {7.5f, 0};
    std::vector<char> buffer(2000);
    ExchangeStream out = ExchangeStream::ForWriting(buffer.data(), buffer.size());
    CalibrationRunBlock(&second, 1, &out, UNIT_STANDARD);
    text += std::string(buffer.data(), out.Result());
    for (const char* line : {"\rWBC;1.100\r", "\rWBC;5.0", "\rWBC;0.0"}) {
        // The + 1 steps over the carriage return that ends the previous line. The erase then takes
        // the line with its own carriage return, so the neighbouring lines stay whole.
        std::size_t at = text.find(line) + 1;
        text.erase(at, text.find('\r', at) + 1 - at);
    }
    // With its line gone, this coefficient has to keep 1.05. A missing line leaves its value
    // alone, unlike a value out of range, which blocks the set.
    SetupData.Coefficients.CalibrationCoefficients[0] = 1.05f;
    auto back = std::make_unique<CalibrationRecord>();
    ExchangeStream in = ExchangeStream::ForReading(text.c_str());
    CalibrationRecordBlock(back.get(), &in);
    EXPECT_FLOAT_EQ(SetupData.Coefficients.CalibrationCoefficients[0], 1.05f);
    EXPECT_FLOAT_EQ(SetupData.Coefficients.CalibrationCoefficients[1], 0.9f);
    EXPECT_EQ(back->Lot.Target[PARAM_WBC], 0.0f);
    EXPECT_FLOAT_EQ(back->Lot.Target[PARAM_RBC], 6.0f);
    CalibrationRun run;
    ExchangeStream runIn = ExchangeStream::ForReading(std::strstr(text.c_str(), "\rRESULT"));
    CalibrationRunBlock(&run, 0, &runIn, UNIT_STANDARD);
    // A missing result is marked by its status, so it can be told apart from a measured 0.
    EXPECT_EQ(run.Values[PARAM_WBC].Status, PARAM_NO_VALUE);
    EXPECT_FLOAT_EQ(run.Values[PARAM_HGB].Value, 14.2f);
}

TEST_F(CalibrationExchange, NullArgumentsWriteNothing) {
    char buffer[16];
    // A real stream is given with the null record and the null run, so there it is the null data
    // that must yield length 0; the lot call has the null stream instead.
    ExchangeStream out = ExchangeStream::ForWriting(buffer, sizeof buffer);
    EXPECT_EQ(CalibrationRecordBlock(nullptr, &out), 0u);
    EXPECT_EQ(CalibratorLotBlock(&record->Lot, nullptr, 0), 0u);
    EXPECT_EQ(CalibrationRunBlock(nullptr, 0, &out, 0), 0u);
}
