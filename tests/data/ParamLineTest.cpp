/*
 * Pins the text form of a single parameter line: name, value, doubt mark, flag and up to four
 * limits, parted by semicolons. The writing tests compare whole lines through a small helper; the
 * reading tests feed literal text and look at what lands in the value and the limits. The round
 * trip joins both directions, with the same unit system on each side so that the conversions
 * cancel.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Units.h"
#include "data/exchange/ParamLine.h"

namespace {

// With null limits the line ends after the flag field. The string is cut to the length the writer
// reports, so a refused line comes back empty.
std::string Line(unsigned parameter, const ParamValue* value, const float* a, const float* b, const float* c,
                 const float* d, std::int8_t unit = UNIT_STANDARD, std::uint32_t research = 1) {
    char buffer[128];
    std::size_t length = WriteParamLine(buffer, sizeof buffer, parameter, value, a, b, c, d, unit, research);
    return std::string(buffer, length);
}

}  // namespace

TEST(WriteParamLine, ValueAndLimits) {
    ParamValue wbc{19.1f, PARAM_PANIC_HIGH};
    float limits[4] = {2.0f, 4.0f, 12.0f, 15.0f};
    EXPECT_EQ(Line(PARAM_WBC, &wbc, &limits[0], &limits[1], &limits[2], &limits[3]),
              "WBC;19.1 ;;H;2.0  ;4.0  ;12.0 ;15.0 ");
}

// The number field is five characters wide, so 250 gets two blanks. Over range alone already
// yields the D flag, and where a high and a panic low bit are both set, the high one decides the
// letter.
TEST(WriteParamLine, StatusShapes) {
    struct Case {
        ParamValue value;
        const char* line;
    } cases[] = {
        {{0, PARAM_NO_VALUE}, "PLT;.....;;"},
        {{0, PARAM_OVER_RANGE}, "PLT;+++++;;D"},
        {{250, PARAM_DOUBTFUL | PARAM_LOW}, "PLT;250  ;*;l"},
        {{250, PARAM_HIGH | PARAM_PANIC_LOW}, "PLT;250  ;;h"},
    };
    for (const Case& c : cases) EXPECT_EQ(Line(PARAM_PLT, &c.value, nullptr, nullptr, nullptr, nullptr), c.line);
}

TEST(WriteParamLine, ResearchParametersNeedResearch) {
    ParamValue v{0.2f, 0};
    EXPECT_EQ(Line(PARAM_PCT, &v, nullptr, nullptr, nullptr, nullptr, UNIT_STANDARD, 0), "");
    EXPECT_EQ(Line(PARAM_PDW, &v, nullptr, nullptr, nullptr, nullptr, UNIT_STANDARD, 0), "");
    EXPECT_NE(Line(PARAM_PCT, &v, nullptr, nullptr, nullptr, nullptr, UNIT_STANDARD, 1), "");
    // Four bytes cannot hold the WBC line, and the writer then reports length 0 instead of a cut
    // line.
    char tiny[4];
    EXPECT_EQ(WriteParamLine(tiny, sizeof tiny, PARAM_WBC, &v, nullptr, nullptr, nullptr, nullptr, 0, 1), 0u);
}

TEST(ReadParamLine, StatusShapes) {
    struct Case {
        const char* text;
        unsigned parameter;
        std::uint16_t status;
    } cases[] = {
        {"PLT;+++++;;D\r", PARAM_PLT, PARAM_OVER_RANGE | PARAM_FLAG_D},
        {"PCT;.....;;\r", PARAM_PCT, PARAM_NO_VALUE},
        {"WBC;5.0;*;L\r", PARAM_WBC, PARAM_DOUBTFUL | PARAM_PANIC_LOW},
        {"RBC;5.0\r", PARAM_WBC, PARAM_NO_VALUE},
        {"WBC;nan;;\r", PARAM_WBC, PARAM_NO_VALUE},
        {"WBC;1e30;;\r", PARAM_WBC, PARAM_NO_VALUE},
        {"WBC;;;\r", PARAM_WBC, PARAM_NO_VALUE},
    };
    for (const Case& c : cases) {
        // Status starts at 0, so a no-value status must come from the reader: a missing name, an
        // empty field, nan and 1e30 end that way.
        ParamValue v{0, 0};
        ReadParamLine(c.text, c.parameter, &v, nullptr, nullptr, nullptr, nullptr, UNIT_STANDARD);
        EXPECT_EQ(v.Status, c.status) << c.text;
    }
}

TEST(ReadParamLine, RoundTripInEveryUnitSystem) {
    for (std::int8_t unit : {UNIT_STANDARD, UNIT_SI, UNIT_MMOL, UNIT_OTHERS}) {
        ParamValue hgb{13.5f, PARAM_HIGH};
        float limits[4] = {8.0f, 11.0f, 16.0f, 18.0f};
        std::string text = Line(PARAM_HGB, &hgb, &limits[0], &limits[1], &limits[2], &limits[3], unit) + "\r";
        ParamValue back{0, 0};
        float read[4] = {};
        ReadParamLine(text.c_str(), PARAM_HGB, &back, &read[0], &read[1], &read[2], &read[3], unit);
        EXPECT_NEAR(back.Value, hgb.Value, 0.1f) << text;
        EXPECT_EQ(back.Status, PARAM_HIGH) << text;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(read[i], limits[i], 0.1f) << text;
    }
}

TEST(ReadParamLine, ShortLineLeavesLimits) {
    ParamValue v{0, 0};
    // -1 marks an untouched limit; running on into the RBC line would store numbers from there.
    float a = -1, b = -1;
    ReadParamLine("WBC;12.0\rRBC;1;2\r", PARAM_WBC, &v, &a, &b, nullptr, nullptr, UNIT_STANDARD);
    EXPECT_FLOAT_EQ(v.Value, 12.0f);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
    // With no value wanted, the limits start right after the name, so 7.0 lands in the first one.
    ReadParamLine("WBC;7.0;3.5\n", PARAM_WBC, nullptr, &a, &b, nullptr, nullptr, UNIT_STANDARD);
    EXPECT_FLOAT_EQ(a, 7.0f);
    EXPECT_FLOAT_EQ(b, 3.5f);
}

TEST(ReadParamLine, LimitHoldsAfterConversion) {
    // SI writes the haematocrit as a fraction: 150000 would come to 15,000,000 %, which no
    // export could write back.
    ParamValue v{1.0f, 0};
    float a = -1, b = -1;
    ReadParamLine("HCT;150000;;;0.4;150000\r", PARAM_HCT, &v, &a, &b, nullptr, nullptr, UNIT_SI);
    EXPECT_EQ(v.Status, PARAM_NO_VALUE);
    EXPECT_FLOAT_EQ(v.Value, 1.0f);
    EXPECT_NEAR(a, 40.0f, 0.01f);
    EXPECT_EQ(b, -1);
    ParamValue near{0, 0};
    // 99999 as a fraction becomes 9,999,900 %, which is still accepted. Floats of this size are 1
    // apart, hence the tolerance.
    ReadParamLine("HCT;99999;;\r", PARAM_HCT, &near, nullptr, nullptr, nullptr, nullptr, UNIT_SI);
    EXPECT_EQ(near.Status, 0);
    EXPECT_NEAR(near.Value, 9999900.0f, 1.0f);
}
