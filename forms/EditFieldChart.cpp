// The two chart kinds: distribution curves with their threshold and tick marks, and the
// Levey-Jennings chart of one quality-control parameter.

#include <cmath>
#include <limits>

#include "data/QcRecords.h"
#include "forms/BoundValue.h"
#include "forms/EditField.h"
#include "kit/PegConstants.h"
#include "kit/PegControlTypes.h"
#include "kit/PegMultiLineChart.h"

namespace {

constexpr int CURVE_LINES = 17;
constexpr int CURVE_TICKS = 13;
constexpr int LJ_LINES = 4;
constexpr int32_t LJ_WIDTH = 400;

// value x 100 truncated, clipped first so a huge or missing value cannot overflow.
int32_t Hundredths(double value) {
    if (std::isnan(value)) return 0;
    double scaled = std::trunc(value * 100.0);
    if (scaled >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (scaled <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(scaled);
}

int StoredRuns(const QcFile& file) { return file.Count < MAX_QC_RESULTS ? file.Count : MAX_QC_RESULTS; }

float NotBelowZero(float value) { return value < 0.0f || std::isnan(value) ? 0.0f : value; }

}  // namespace

PegThing* EditField::BuildCurveChart(PegPoint at) {
    const FieldDescriptor& row = *descriptor_;
    int32_t ymax = row.dataType == VALUE_CURVE_128 ? 128 : 255;
    auto* chart = new PegMultiLineChart(SizedRect(at.x, at.y), 0, 128, 0, ymax, 10, 0, id_, FF_THIN);
    chart->SetChartFlags(row.kind == FIELD_CURVE_ALT ? 0x2000 : 0);
    chart->RecalcLayout();
    chart->SetFont(font_);
    chart->ClearStatusBits(PSF_ACCEPTS_FOCUS);
    return chart;
}

PegThing* EditField::BuildLeveyJenningsChart(PegPoint at) {
    const FieldDescriptor& row = *descriptor_;
    unsigned p = row.dataType;
    if (value_ == nullptr || p >= PARAMETER_LIMIT) return nullptr;
    QcFile& file = *static_cast<QcFile*>(value_);
    PegRectangle rect = SizedRect(at.x, at.y);
    if (rect.right == rect.left) rect.right = static_cast<int16_t>(rect.left + 4 * StoredRuns(file));
    // The bands are kept in the file: the statistics and the printout read them.
    float target = file.Target.Target[p];
    float limit = file.Target.Limit[p];
    file.Bands[QC_BAND_PLUS_2L][p] = NotBelowZero(target + 2 * limit);
    file.Bands[QC_BAND_PLUS_L][p] = NotBelowZero(target + limit);
    file.Bands[QC_BAND_MINUS_L][p] = NotBelowZero(target - limit);
    file.Bands[QC_BAND_MINUS_2L][p] = NotBelowZero(target - 2 * limit);
    int32_t low = Hundredths(file.Bands[QC_BAND_MINUS_2L][p]);
    int32_t high = Hundredths(file.Bands[QC_BAND_PLUS_2L][p]);
    // A file without target and limit has no band; the range keeps one unit so nothing scales by 0.
    if (high <= low) high = low < std::numeric_limits<int32_t>::max() ? low + 1 : low;
    auto* chart = new PegMultiLineChart(rect, 0, LJ_WIDTH, low, high, 0, 0, id_, FF_THIN);
    chart->SetChartFlags(CHART_PIXEL_X);
    chart->RecalcLayout();
    chart->SetFont(font_);
    return chart;
}

void EditField::FillChart() {
    // The kind's type code tells a chart without a look at the class.
    auto* chart = widget_ != nullptr && widget_->Type() == TYPE_MULTI_LINE_CHART
                      ? static_cast<PegMultiLineChart*>(widget_)
                      : dynamic_cast<PegMultiLineChart*>(widget_);
    if (chart == nullptr || descriptor_ == nullptr || value_ == nullptr) return;
    const FieldDescriptor& row = *descriptor_;
    if (row.kind == FIELD_CURVE || row.kind == FIELD_CURVE_ALT) {
        if (chart->LineCount() == 0) {
            chart->AddLine(BLACK, CHART_LINE_SOLID);
            for (int i = 1; i < CURVE_LINES; ++i) chart->AddLine(BLACK, CHART_LINE_DOTTED);
        }
        // A result with the same curve and thresholds as the last leaves the chart as it is:
        // each line is set whole and compared with what it holds.
        chart->BeginRefill();
        int32_t ymax = chart->MaxY();
        PegMultiLineChart::Point curve[128];
        const auto* heights = static_cast<const uint8_t*>(value_);
        for (int i = 0; i < 128; ++i) curve[i] = PegMultiLineChart::Point{i, heights[i]};
        chart->SetLinePoints(1, curve, 128);
        // Each curve has its own number of threshold bytes after it; the first 0 ends the marks,
        // and the lines after it are left empty by the refill.
        uint8_t thresholds = CurveThresholdCount(row.dataType);
        PegMultiLineChart::Point marks[2 * 3];
        size_t markCount = 0;
        for (uint8_t t = 0; t < thresholds && markCount < 3; ++t) {
            int32_t threshold = ReadBoundAt<uint8_t>(value_, 128u + t);
            if (threshold == 0) break;
            marks[2 * markCount] = {threshold, 0};
            marks[2 * markCount + 1] = {threshold, ymax};
            ++markCount;
        }
        chart->SetLinesPoints(2, marks, 2, markCount);
        int32_t tick = row.dataType == VALUE_CURVE_128 ? 5 : 10;
        PegMultiLineChart::Point ticks[2 * CURVE_TICKS];
        for (int i = 0; i < CURVE_TICKS; ++i) {
            ticks[2 * i] = {10 * i, 0};
            ticks[2 * i + 1] = {10 * i, tick};
        }
        chart->SetLinesPoints(5, ticks, 2, CURVE_TICKS);
        chart->EndRefill();
        return;
    }
    if (row.kind != FIELD_LJ_GRAPH || row.dataType >= PARAMETER_LIMIT) return;
    unsigned p = row.dataType;
    if (chart->LineCount() == 0) {
        chart->AddLine(BLACK, CHART_LINE_SOLID);
        chart->AddLine(BLACK, CHART_LINE_SOLID);
        chart->AddLine(BLACK, CHART_LINE_DOTTED);
        chart->AddLine(BLACK, CHART_LINE_DOTTED);
    }
    chart->BeginRefill();
    const QcFile& file = *static_cast<const QcFile*>(value_);
    float low = file.Bands[QC_BAND_MINUS_2L][p];
    float high = file.Bands[QC_BAND_PLUS_2L][p];
    int k = 0;
    for (int i = 0; i < StoredRuns(file); ++i) {
        const QcItem& item = file.Items[i];
        if (item.Head.Included == 0) continue;
        const ParamValue& value = item.Values[p];
        float v = value.Value;
        if ((value.Status & PARAM_NO_VALUE) != 0 || std::isnan(v) || v <= low) v = low;
        else if (v >= high) v = high;
        chart->AddPoint(1, 4 * k, Hundredths(v));
        ++k;
    }
    const float levels[3] = {file.Target.Target[p], file.Bands[QC_BAND_PLUS_L][p], file.Bands[QC_BAND_MINUS_L][p]};
    for (int line = 0; line < 3; ++line) {
        chart->AddPoint(line + 2, 0, Hundredths(levels[line]));
        chart->AddPoint(line + 2, LJ_WIDTH, Hundredths(levels[line]));
    }
    chart->EndRefill();
}
