// The positions of the three analysis layouts, block by block.

#include "reports/AnalysisLayouts.h"

// Gives the full, half and narrow analysis pages their coordinates, as plain data from which the
// layout generator builds descriptor rows. Each page has a block that is always printed and one
// block for each of the two language variants, of which one is used at a time. A spot left out of
// a block is simply not printed, so blocks differ by what they set as well as by where. The arrays
// here fix the order of the result lines for all pages, and each lineY lists its heights in that
// order.
const uint8_t PrintedParameterOrder[PRINTED_PARAMETER_COUNT] = {0, 5, 6, 7, 8, 9, 10, 1, 2, 3, 11, 12, 13, 14, 4, 15, 16, 17};
// Indexed by printed position, not by parameter number. Position 1 prints parameter
// PrintedParameterOrder[1] = 5 with text 395, so a change of the order must be made in both label
// arrays as well.
const int16_t ShortParameterLabels[PRINTED_PARAMETER_COUNT] = {892, 395, 400, 405, 396, 401, 406, 494, 353,
                                                               335, 399, 397, 398, 496, 444, 403, 441, 442};
// The same positions with the long texts, taken by the blocks that set longLabels.
const int16_t LongParameterLabels[PRINTED_PARAMETER_COUNT] = {481, 466, 471, 474, 467, 472, 475, 479, 465,
                                                              464, 470, 468, 469, 480, 478, 473, 476, 477};

namespace {
// Pixel columns, at 6 pixels a character. The five-character value from 90 ends at 120, before the
// flags at 126, and the low limit from 240 ends at 270, before the slash at 276.
constexpr ParameterColumns WideColumns{.label = 48, .value = 90, .flags = 126, .unit = 174, .lowLimit = 240, .slash = 276};

// The full page's identity, outside the language blocks.
constexpr AnalysisBlockLayout FullAlways{
    .header1 = Cell(1, 2), .header2 = Cell(1, 4),
    .frame = Px(10, 38), .frameWidth = 462, .frameHeight = 50,
    .name = Px(12, 48), .id = Px(72, 48, 20), .comments = Px(12, 60),
    .pid = Px(276, 49), .pidValue = Px(366, 49, 16), .sid = Px(276, 62), .sidValue = Px(366, 62, 16),
    .type = Px(276, 75), .typeValue = Px(366, 75, 10),
    .operatorLabel = Cell(4, 14), .operatorValue = Cell(19, 14, 10), .dateLabel = Cell(37, 14),
    .date = Cell(44, 14, 10), .time = Cell(55, 14), .seqLabel = Cell(66, 14), .seq = Cell(73, 14, 5),
};

// Holds no header or identity, since FullAlways prints them already and they would appear twice.
// The lines stand 10 pixels apart with 16 after the 7th and the 14th (204 to 220, 280 to 296),
// which makes groups of 7, 7 and 4. Everything below the last line at 326 has a fixed height and
// does not move up when lines are left out.
constexpr AnalysisBlockLayout FullLatin{
    .resultHeading = Cell(13, 17), .flagsHeading = Cell(23, 17), .unitHeading = Cell(32, 17),
    .limitsHeading = Cell(41, 17),
    .columns = WideColumns,
    .lineY = {144, 154, 164, 174, 184, 194, 204, 220, 230, 240, 250, 260, 270, 280, 296, 306, 316, 326},
    .alarms = Px(18, 344), .states = Px(18, 353),
    .wbcMessages = Px(18, 368), .rbcMessages = Px(18, 382), .pltMessages = Px(18, 396),
    .research = Px(126, 496), .commentsBox = Cell(2, 65),
    .wbcCurve = Cell(58, 21), .rbcCurve = Cell(58, 29), .pltCurve = Cell(58, 37),
};

// The lines are 14 pixels apart and end at 388 instead of 326, so the alarms and messages start
// lower than in the LATIN block. The value column moves from 90 to 130 to make room for the long
// labels.
constexpr AnalysisBlockLayout FullChinese{
    .resultHeading = Px(122, 125), .flagsHeading = Px(168, 125), .unitHeading = Px(226, 125),
    .limitsHeading = Px(280, 125),
    .columns = {.label = 8, .value = 130, .flags = 166, .unit = 214, .lowLimit = 280, .slash = 326,
                .labelLength = 9, .longLabels = true},
    .lineY = {142, 156, 170, 184, 198, 212, 226, 244, 258, 272, 286, 300, 314, 328, 346, 360, 374, 388},
    .alarms = Px(18, 404), .states = Px(18, 413),
    .wbcMessages = Px(18, 428), .rbcMessages = Px(18, 442), .pltMessages = Px(18, 456),
    .research = Px(126, 496), .commentsBox = Cell(2, 65),
    .wbcCurve = Cell(64, 21), .rbcCurve = Cell(64, 34), .pltCurve = Cell(64, 44),
};

// Carries its own header and identity, because the half page has an empty common block. There is
// no comments box, and the research note sits inside the identity frame, which spans heights 33 to
// 82.
constexpr AnalysisBlockLayout HalfLatin{
    .header1 = Cell(1, 2), .header2 = Cell(1, 4),
    .frame = Px(10, 33), .frameWidth = 462, .frameHeight = 49,
    .name = Px(12, 43), .id = Px(72, 43, 20), .comments = Px(12, 55),
    .pid = Px(276, 44), .pidValue = Px(366, 44, 16), .sid = Px(276, 57), .sidValue = Px(366, 57, 16),
    .type = Px(276, 70), .typeValue = Px(366, 70, 10),
    .operatorLabel = Px(18, 90), .operatorValue = Px(108, 90, 10), .dateLabel = Px(216, 90),
    .date = Px(258, 90, 10), .time = Px(324, 90), .seqLabel = Px(390, 90), .seq = Px(432, 90, 5),
    .resultHeading = Cell(13, 14), .flagsHeading = Cell(23, 14), .unitHeading = Cell(32, 14),
    .limitsHeading = Cell(41, 14),
    .columns = WideColumns,
    .lineY = {120, 130, 140, 150, 160, 170, 180, 196, 206, 216, 226, 236, 246, 256, 272, 282, 292, 302},
    .alarms = Px(18, 313), .states = Px(18, 322),
    .wbcMessages = Px(18, 334), .rbcMessages = Px(18, 344), .pltMessages = Px(18, 354),
    .research = Px(16, 70),
    .wbcCurve = Cell(58, 18), .rbcCurve = Cell(58, 26), .pltCurve = Cell(58, 34),
};

// The same rows as the LATIN block, placed higher.
constexpr AnalysisBlockLayout HalfChinese{
    .header1 = Cell(1, 1), .header2 = Cell(1, 2),
    .frame = Px(10, 18), .frameWidth = 462, .frameHeight = 49,
    .name = Px(12, 28), .id = Px(72, 28, 20), .comments = Px(12, 40),
    .pid = Px(276, 29), .pidValue = Px(366, 29, 16), .sid = Px(276, 42), .sidValue = Px(366, 42, 16),
    .type = Px(276, 55), .typeValue = Px(366, 55, 10),
    .operatorLabel = Px(18, 70), .operatorValue = Px(108, 70, 10), .dateLabel = Px(216, 70),
    .date = Px(258, 70, 10), .time = Px(324, 70), .seqLabel = Px(390, 70), .seq = Px(432, 70, 5),
    .resultHeading = Cell(13, 11), .flagsHeading = Cell(23, 11), .unitHeading = Cell(32, 11),
    .limitsHeading = Cell(41, 11),
    .columns = WideColumns,
    .lineY = {100, 110, 120, 130, 140, 150, 160, 176, 186, 196, 206, 216, 226, 236, 252, 262, 272, 282},
    .alarms = Px(18, 293), .states = Px(18, 305),
    .wbcMessages = Px(18, 320), .rbcMessages = Px(18, 334), .pltMessages = Px(18, 348),
    .research = Px(56, 51),
    .wbcCurve = Cell(58, 15), .rbcCurve = Cell(58, 23), .pltCurve = Cell(58, 31),
};

// Fitted to a page 320 pixels wide, without frame, headings or comments. Three flag characters
// from 80 end at 98, just where the unit starts; a fourth would run into it. A curve 16 cells wide
// from column 38 ends at column 53, or pixel 318.
constexpr AnalysisBlockLayout NarrowLatin{
    .header1 = Cell(1, 2), .header2 = Cell(1, 4),
    .name = Px(12, 38), .id = Px(84, 38, 20),
    .pid = Px(12, 51), .pidValue = Px(84, 51, 16), .sid = Px(12, 63), .sidValue = Px(84, 63, 16),
    .type = Px(12, 77), .typeValue = Px(84, 77, 10),
    .operatorLabel = Px(12, 105), .operatorValue = Px(100, 105, 10),
    .date = Px(252, 38, 10), .time = Px(264, 51), .seqLabel = Px(12, 92), .seq = Px(54, 92, 5),
    .columns = {.label = 8, .value = 48, .flags = 80, .unit = 98, .lowLimit = 142, .slash = 174, .flagsLength = 3},
    .lineY = {120, 130, 140, 150, 160, 170, 180, 196, 206, 216, 226, 236, 246, 256, 272, 282, 292, 302},
    .alarms = Px(8, 320), .states = Px(8, 329),
    .wbcMessages = Px(8, 342), .rbcMessages = Px(8, 355), .pltMessages = Px(8, 368),
    .research = Px(30, 388),
    .wbcCurve = Cell(38, 18), .rbcCurve = Cell(38, 26), .pltCurve = Cell(38, 34),
};

// No header lines and no curves. The long labels get the room up to the value column, since
// four cells hold no more than two of their glyphs.
constexpr AnalysisBlockLayout NarrowChinese{
    .name = Px(12, 22), .id = Px(84, 22, 20),
    .pid = Px(12, 35), .pidValue = Px(84, 35, 16), .sid = Px(12, 47), .sidValue = Px(84, 47, 16),
    .type = Px(180, 47), .typeValue = Px(222, 47, 10),
    .operatorLabel = Px(12, 60), .operatorValue = Px(84, 60, 10),
    .date = Px(12, 1, 10), .time = Px(12, 9), .seqLabel = Px(180, 60), .seq = Px(222, 60, 5),
    .columns = {.label = 8, .value = 118, .flags = 150, .unit = 168, .lowLimit = 212, .slash = 244,
                .labelLength = 18, .flagsLength = 3, .longLabels = true},
    .lineY = {73, 86, 99, 112, 126, 138, 151, 168, 181, 194, 207, 220, 233, 246, 263, 276, 289, 302},
    .alarms = Px(8, 319), .states = Px(8, 328),
    .wbcMessages = Px(8, 331), .rbcMessages = Px(8, 344), .pltMessages = Px(8, 357),
    .research = Px(8, 374),
};
}  // namespace

// The page width in pixels and the header length in characters go together: 80 characters of 6
// pixels fill 480.
const AnalysisLayoutPositions FullAnalysisPositions{"FullAnalysisLayout", 480, 80, FullAlways, FullLatin, FullChinese};
// The empty common block writes no rows, so each language block has to be complete by itself.
const AnalysisLayoutPositions HalfAnalysisPositions{"HalfAnalysisLayout", 480, 80, {}, HalfLatin, HalfChinese};
// Here 52 header characters take 312 of the 320 pixels.
const AnalysisLayoutPositions NarrowAnalysisPositions{"NarrowAnalysisLayout", 320, 52, {}, NarrowLatin, NarrowChinese};
