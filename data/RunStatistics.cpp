/*
 * Computes mean, standard deviation and CV per parameter with one template shared by three record
 * types. A first pass sums the accepted values and counts them per parameter; a second pass, which
 * needs the finished means, sums the squared deviations.
 */
#include "data/RunStatistics.h"

#include <cmath>
#include <cstring>

namespace {

template <class Run>
void Compute(const Run* runs, std::size_t count, std::size_t parameterCount, RunStatistics& out) {
    // Cleared before any early return, so null or empty input yields zeros rather than old
    // figures.
    std::memset(&out, 0, sizeof out);
    constexpr std::size_t carried = sizeof(Run::Values) / sizeof(Run::Values[0]);
    // A calibration run carries five values, so asking for 22 parameters computes five and leaves
    // the rest at zero.
    const std::size_t p = parameterCount < carried ? parameterCount : carried;
    if (runs == nullptr) return;

    // Counted per parameter, because an included run may still lack a usable value for some of
    // them.
    std::uint32_t n[PARAM_SLOT_COUNT] = {};
    for (std::size_t r = 0; r < count; ++r) {
        if (runs[r].Head.Included != 1) continue;
        ++out.Included;
        for (std::size_t k = 0; k < p; ++k) {
            if (!IsStatisticalValue(runs[r].Values[k])) continue;
            out.Mean[k] += runs[r].Values[k].Value;
            ++n[k];
        }
    }
    if (count == 0 || out.Included == 0) return;
    for (std::size_t k = 0; k < p; ++k) {
        if (n[k] > 0) out.Mean[k] /= static_cast<float>(n[k]);
    }
    // With a single included run there is no spread to measure.
    if (out.Included <= 1) return;
    for (std::size_t r = 0; r < count; ++r) {
        if (runs[r].Head.Included != 1) continue;
        for (std::size_t k = 0; k < p; ++k) {
            if (!IsStatisticalValue(runs[r].Values[k])) continue;
            const float d = runs[r].Values[k].Value - out.Mean[k];
            out.Stdv[k] += d * d;
        }
    }
    for (std::size_t k = 0; k < p; ++k) {
        // Sample deviation, divided by n - 1: values 4, 5 and 6 have mean 5 and squares summing to
        // 2, so the deviation is 1 and the CV 20%. A lone value equals its mean and stays at 0.
        if (n[k] > 1) out.Stdv[k] /= static_cast<float>(n[k] - 1);
        out.Stdv[k] = std::sqrt(out.Stdv[k]);
        out.Cv[k] = out.Mean[k] != 0.0f ? out.Stdv[k] / out.Mean[k] * 100.0f : 0.0f;
    }
}

}  // namespace

void ComputeMeanSdCv(const QcItem* runs, std::size_t count, std::size_t parameterCount, RunStatistics& out) {
    Compute(runs, count, parameterCount, out);
}

void ComputeMeanSdCv(const RepeatabilityRecord* runs, std::size_t count, std::size_t parameterCount,
                     RunStatistics& out) {
    Compute(runs, count, parameterCount, out);
}

void ComputeMeanSdCv(const CalibrationRun* runs, std::size_t count, std::size_t parameterCount, RunStatistics& out) {
    Compute(runs, count, parameterCount, out);
}
