/*
 * Feeds literal text to the readers of raw measurement files and checks where each number lands.
 * The matrix readers fill columns from lines, the others look for a keyword line and take the
 * fields at or after it. Damaged input shows what each reader keeps.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/exchange/RawFiles.h"

namespace {

// make_unique does not take a built-in array type of fixed size, so a struct carries the matrix
// onto the heap.
struct MatrixHolder {
    RawMatrix Matrix;
};

}  // namespace

TEST(ReadRawMatrix, LinesFillColumns) {
    std::string text;
    for (int i = 0; i < 128; ++i) {
        for (int j = 0; j < 128; ++j) text += std::to_string((i * 3 + j) % 1000) + ";";
        text += "\r\n";
    }
    auto holder = std::make_unique<MatrixHolder>();
    RawMatrix* matrix = &holder->Matrix;
    ASSERT_EQ(ReadRawMatrix(matrix, text.c_str()), 1);
    EXPECT_EQ((*matrix)[5][2], 11);
    EXPECT_EQ((*matrix)[127][127], (127 * 3 + 127) % 1000);
    EXPECT_EQ(ReadRawMatrix(nullptr, text.c_str()), 0);
}

TEST(ReadRawMatrix, HalfMatrixSplitsAndRefusesDamage) {
    auto holder = std::make_unique<MatrixHolder>();
    RawMatrix* matrix = &holder->Matrix;
    // Each number fills two neighbouring cells, the smaller half first: 7 becomes 3 and 4. 70000
    // is out of range and ends its line, so the 9 is not stored either, but the next line is still
    // read.
    ASSERT_EQ(ReadRawHalfMatrix(matrix, "7;4;70000;9\r1\r"), 1);
    EXPECT_EQ((*matrix)[0][0], 3);
    EXPECT_EQ((*matrix)[1][0], 4);
    EXPECT_EQ((*matrix)[2][0], 2);
    EXPECT_EQ((*matrix)[3][0], 2);
    EXPECT_EQ((*matrix)[4][0], 0);
    EXPECT_EQ((*matrix)[6][0], 0);
    EXPECT_EQ((*matrix)[1][1], 1);
}

TEST(ReadRawCounts, AllParts) {
    std::string text = "X\rGB;GR;PLA;HB\r";
    for (int k = 0; k < 12; ++k) {
        text += std::to_string(k) + ";" + std::to_string(k + 100) + ";" + std::to_string(k + 200) + ";" +
                std::to_string(k + 300) + "\r";
    }
    text += "Moyennes\r11;22;33;44\rCBCCnt1;CBCCnt2;\ra;b;c;d;e;6;7\rHB BLANC;;;1;2;3;4;5\rX;9\r";
    RawCountRecord record{};
    // The two counts follow five other fields, and the HB BLANC numbers start after two empty
    // ones.
    ReadRawCounts(record, text.c_str());
    EXPECT_EQ(record.Gb[11], 11u);
    EXPECT_EQ(record.Hb[6], 306u);
    EXPECT_EQ(record.MeanPla, 33u);
    EXPECT_EQ(record.CbcCount1, 6);
    EXPECT_EQ(record.CbcCount2, 7);
    EXPECT_EQ(record.HbBlanc1, 1u);
    EXPECT_EQ(record.HbBlanc2, 2u);
    EXPECT_EQ(record.HbBlanc5, 5u);
    EXPECT_EQ(record.AfterHbBlanc, 9u);
    RawCountRecord empty{};
    ReadRawCounts(empty, "nothing");
    // The record starts at zero, so 5 is the reader's own default when the counts are missing.
    EXPECT_EQ(empty.CbcCount1, 5);
    EXPECT_EQ(empty.CbcCount2, 5);
}

TEST(ReadCaliCoef, ReadsAndGuardsRange) {
    CoefficientRecord record{};
    for (float& c : record.CalibrationCoefficients) c = 1.0f;
    EXPECT_EQ(ReadCaliCoef(record, "CALI COEF;\rWBC;1.05\rRBC;0.95\rHGB;1.10\rHCT;1.2\rPLT;0.7\r"), 1);
    EXPECT_FLOAT_EQ(record.CalibrationCoefficients[0], 1.05f);
    EXPECT_FLOAT_EQ(record.CalibrationCoefficients[4], 0.7f);
    // 3.0 is refused, and the RBC value after it is not stored: 0.95 stays.
    EXPECT_EQ(ReadCaliCoef(record, "CALI COEF;\rWBC;3.0\rRBC;1.0\r"), 0);
    EXPECT_FLOAT_EQ(record.CalibrationCoefficients[1], 0.95f);
    EXPECT_EQ(ReadCaliCoef(record, "XCALI COEF;\rWBC;1.0\r"), 0);
}

TEST(ReadEndResult, Line) {
    std::int32_t n = 0;
    EXPECT_EQ(ReadEndResult(n, "A\rEND_RESULT;42\r"), 1);
    EXPECT_EQ(n, 42);
    // Too large for 32 bits, so the earlier 42 must survive.
    EXPECT_EQ(ReadEndResult(n, "END_RESULT;99999999999\r"), 0);
    EXPECT_EQ(n, 42);
}
