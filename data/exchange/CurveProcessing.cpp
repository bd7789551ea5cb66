/*
 * Collapses matrices of counts into channel histograms, derives a mean and a peak channel for each
 * latex cycle, and smooths histograms into 8-bit curves. LatexPeaksWbc and LatexPeaksRbcPlt work
 * on the shared arrays: LatexMatrices must be filled before the call, and their cycles' entries in
 * LatexHistograms and LatexResults are overwritten by it. The smoothing and summing functions
 * touch only the arrays passed to them.
 */
#include "data/exchange/CurveProcessing.h"

#include <cmath>
#include <cstring>

#include "data/Units.h"

ChannelMatrix LatexMatrices[3];
ChannelHistogram LatexHistograms[3];
std::uint8_t LatexResults[6];

namespace {

constexpr unsigned CHANNELS = CURVE_CHANNEL_COUNT;
constexpr unsigned LAST = CHANNELS - 1;
// Wider windows than this would reach before channel 0.
constexpr unsigned HALF_WIDTH_MAX = CHANNELS / 2 - 1;

unsigned Bounded(unsigned value, unsigned max) { return value < max ? value : max; }

// Both thresholds must be exceeded, not merely reached; a result that fails its threshold is 0.
struct LatexSetting {
    unsigned Columns;
    unsigned From;
    unsigned To;  // Inclusive.
    std::uint32_t PeakThreshold;
    std::uint32_t MeanThreshold;
};

void LatexPeaks(LatexChannel channel, const LatexSetting& s) {
    ChannelHistogram& histogram = LatexHistograms[channel];
    BuildChannelHistogram(LatexMatrices[channel], histogram, s.Columns, 0, 0);
    std::uint8_t peak = 0;
    std::uint32_t maximum = 0;
    std::uint32_t sum = 0;
    double weighted = 0;
    for (unsigned x = s.From; x <= s.To; ++x) {
        // The strict comparison keeps the lowest channel of equal heights: 90 at channels 40 and
        // 41 gives 40.
        if (histogram[x] > maximum) {
            maximum = histogram[x];
            if (maximum > s.PeakThreshold) peak = static_cast<std::uint8_t>(x);
        }
        sum += histogram[x];
        weighted += static_cast<double>(x) * histogram[x];
    }
    std::uint8_t mean = 0;
    // The threshold also keeps an empty window from dividing by zero. A mean of 64.5 rounds to 65.
    if (sum > s.MeanThreshold) {
        mean = static_cast<std::uint8_t>(RoundForDisplay(static_cast<float>(weighted / sum), 5, 0));
    }
    LatexResults[channel] = mean;
    LatexResults[channel + 3] = peak;
}

void Smooth(const ChannelHistogram& source, std::uint8_t (&curve)[CHANNELS], unsigned k, unsigned passes,
            std::uint16_t h, unsigned c, bool trimmed) {
    k = Bounded(k, HALF_WIDTH_MAX);
    c = Bounded(c, CHANNELS);
    std::uint32_t work[CHANNELS];
    for (unsigned i = 0; i < CHANNELS; ++i) work[i] = source[i];
    std::uint32_t top = 0;
    for (unsigned i = 0; i < c; ++i) top = work[i] > top ? work[i] : top;
    if (top > 0) {
        for (std::uint32_t& w : work) w = static_cast<std::uint32_t>(static_cast<std::uint64_t>(w) * h / top);
        for (unsigned pass = 0; pass < passes; ++pass) {
            // Averages in place, so a window mixes channels already averaged in this pass on its
            // left with untouched ones on its right: with k = 1, heights 0 0 9 0 0 from channel 0
            // become 0 3 4 1 0. Starting at k keeps i - k from wrapping below 0.
            for (unsigned i = k; i < CHANNELS; ++i) {
                std::uint64_t sum = 0;
                // Past the end the last channel is repeated, so the divisor stays 2k + 1.
                for (unsigned j = i - k; j <= i + k; ++j) sum += work[j <= LAST ? j : LAST];
                work[i] = static_cast<std::uint32_t>(sum / (2 * k + 1));
            }
        }
    }
    // The range comes from the source, since smoothing spreads heights into empty channels; an
    // empty source clears the whole curve.
    if (trimmed) {
        int first = -1;
        int last = -1;
        for (unsigned i = 0; i < CHANNELS; ++i) {
            if (source[i] > 0) {
                if (first < 0) first = static_cast<int>(i);
                last = static_cast<int>(i);
            }
        }
        for (int i = 0; i < static_cast<int>(CHANNELS); ++i) {
            if (first < 0 || i < first || i > last) work[i] = 0;
        }
    }
    std::uint32_t top2 = 0;
    for (unsigned i = 0; i < c; ++i) top2 = work[i] > top2 ? work[i] : top2;
    for (unsigned i = 0; i < CHANNELS; ++i) {
        // A top of 256 or more is brought down to 255: with top2 = 510, a height of 255 becomes
        // 127.
        std::uint32_t v =
            top2 < 256 ? work[i] : static_cast<std::uint32_t>(static_cast<std::uint64_t>(work[i]) * 255 / top2);
        // Channels from c on were not searched and can stand above top2, hence the clamp before
        // narrowing.
        if (v > 255) v = 255;
        if (v > h) v = h;
        curve[i] = static_cast<std::uint8_t>(v);
    }
}

}  // namespace

void BuildChannelHistogram(const ChannelMatrix& matrix, ChannelHistogram& histogram, unsigned n, double a, double b) {
    std::memset(histogram, 0, sizeof histogram);
    n = Bounded(n, CHANNELS);
    for (unsigned x = 0; x < CHANNELS; ++x) {
        for (unsigned y = 0; y < n; ++y) {
            unsigned target = x;
            if (a != 0) {
                // With a = 1 and b = 2, row 10 and column 5 give 7.5, cut to channel 7.
                double t = (x + a * y) / b;
                // A channel beyond either end of the curve, or none at all, is held at that end.
                if (std::isnan(t) || t < 0) {
                    target = 0;
                } else {
                    target = t >= LAST ? LAST : static_cast<unsigned>(t);
                }
            }
            histogram[target] = static_cast<std::uint16_t>(histogram[target] + matrix[x][y]);
        }
    }
}

std::uint32_t WeightedMatrixSum(const ChannelMatrix& matrix, unsigned n) {
    n = Bounded(n, CHANNELS);
    std::uint32_t total = 0;
    for (unsigned x = 0; x < CHANNELS; ++x) {
        std::uint32_t row = 0;
        for (unsigned y = 0; y < n; ++y) row += matrix[x][y];
        total += x * row;
    }
    return total;
}

std::uint32_t MatrixSum(const ChannelMatrix& matrix) {
    std::uint32_t total = 0;
    for (const auto& row : matrix) {
        for (std::uint16_t count : row) total += count;
    }
    return total;
}

// The end is exclusive, unlike LatexSetting::To: 30 to 32 adds channels 30 and 31, and from at or
// above to gives 0.
std::uint32_t HistogramRangeSum(const ChannelHistogram& histogram, unsigned from, unsigned to) {
    to = Bounded(to, CHANNELS);
    std::uint32_t total = 0;
    for (unsigned x = from; x < to; ++x) total += histogram[x];
    return total;
}

void LatexPeaksWbc() { LatexPeaks(LATEX_WBC, {120, 50, 99, 30, 400}); }

void LatexPeaksRbcPlt() {
    LatexPeaks(LATEX_RBC, {40, 30, 69, 80, 300});
    LatexPeaks(LATEX_PLT, {40, 30, 99, 80, 1000});
}

void SmoothCurve(const ChannelHistogram& source, std::uint8_t (&curve)[CURVE_CHANNEL_COUNT], unsigned k,
                 unsigned passes, std::uint16_t h, unsigned c) {
    Smooth(source, curve, k, passes, h, c, false);
}

void SmoothCurveTrimmed(const ChannelHistogram& source, std::uint8_t (&curve)[CURVE_CHANNEL_COUNT], unsigned k,
                        unsigned passes, std::uint16_t h, unsigned c) {
    Smooth(source, curve, k, passes, h, c, true);
}
