#pragma once

#include <cstdint>

#include "data/Counts.h"

using ChannelMatrix = std::uint16_t[CURVE_CHANNEL_COUNT][CURVE_CHANNEL_COUNT];
using ChannelHistogram = std::uint16_t[CURVE_CHANNEL_COUNT];

enum LatexChannel : unsigned { LATEX_WBC = 0, LATEX_RBC = 1, LATEX_PLT = 2 };

// The matrices of the three latex cycles (row x: the counts of channel x), their histograms,
// and the results: WBC, RBC, PLT mean, then WBC, RBC, PLT peak.
extern ChannelMatrix LatexMatrices[3];
extern ChannelHistogram LatexHistograms[3];
extern std::uint8_t LatexResults[6];

// Collapses the first n columns of each row into a channel: x when a is 0, otherwise
// (x + a y) / b limited to the curve's channels.
void BuildChannelHistogram(const ChannelMatrix& matrix, ChannelHistogram& histogram, unsigned n, double a, double b);
std::uint32_t WeightedMatrixSum(const ChannelMatrix& matrix, unsigned n);
std::uint32_t MatrixSum(const ChannelMatrix& matrix);
std::uint32_t HistogramRangeSum(const ChannelHistogram& histogram, unsigned from, unsigned to);

void LatexPeaksWbc();
void LatexPeaksRbcPlt();

// Scales a histogram to height h, smooths it over 2k + 1 channels the given number of times
// and brings it into the 8-bit curve; c channels are searched for the highest height.
void SmoothCurve(const ChannelHistogram& source, std::uint8_t (&curve)[CURVE_CHANNEL_COUNT], unsigned k,
                 unsigned passes, std::uint16_t h, unsigned c);
// The same, with the channels outside the occupied range of the source cleared.
void SmoothCurveTrimmed(const ChannelHistogram& source, std::uint8_t (&curve)[CURVE_CHANNEL_COUNT], unsigned k,
                        unsigned passes, std::uint16_t h, unsigned c);
