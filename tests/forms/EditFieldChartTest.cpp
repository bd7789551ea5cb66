/*
 * Builds a chart from one field descriptor and fills it from a sample result or a quality control
 * file, then checks the number of lines, their points and the scales. BuildAndFill does this in
 * two steps, as creating the widget and filling it are separate calls on separate editors. Lines
 * are numbered from 1: the first holds the data, and those after it hold thresholds, marks or
 * bands.
 */
#include "forms/EditField.h"

#include <limits>

#include "data/SampleResult.h"
#include "kit/PegMultiLineChart.h"
#include "tests/kit_controls/ControlFixture.h"
#include "texts/Languages.h"

namespace {

class EditFieldChartTest : public ControlFixture {
protected:
    void SetUp() override { SetCurrentLanguage(LANGUAGE_ENGLISH); }
    // The first editor only makes the widget; the second is bound to that chart and fills it.
    // Gives null if no chart was made.
    PegMultiLineChart* BuildAndFill(FieldDescriptor& row, void* value) {
        EditField builder(&row, 1, value);
        auto* chart = dynamic_cast<PegMultiLineChart*>(builder.CreateWidget());
        if (chart == nullptr) return nullptr;
        window_->AddChild(chart, false);
        EditField(&row, value, chart).FillChart();
        return chart;
    }
    static size_t Points(const PegMultiLineChart* chart, int line) { return chart->LineAt(line)->points.size(); }
};

TEST_F(EditFieldChartTest, CurvesHaveTheirOwnThresholdCount) {
    static SampleResult result{};
    for (int i = 0; i < 128; ++i) result.RbcCurve[i] = static_cast<uint8_t>(i);
    result.RbcThresholds[0] = 20;
    result.RbcThresholds[1] = 90;
    result.PltCurve[0] = 99;  // Must never be taken for a third RBC threshold.
    FieldDescriptor rbc{.kind = FIELD_CURVE, .dataType = VALUE_CURVE, .x = 1, .y = 1, .min = 20, .max = 8};
    PegMultiLineChart* chart = BuildAndFill(rbc, result.RbcCurve);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->LineCount(), 17);
    EXPECT_EQ(chart->MaxY(), 255);
    EXPECT_EQ(Points(chart, 1), 128u);
    EXPECT_EQ(Points(chart, 2), 2u);
    EXPECT_EQ(Points(chart, 3), 2u);
    EXPECT_EQ(Points(chart, 4), 0u);
    EXPECT_EQ(chart->LineAt(3)->points[1].y, 255);
    EXPECT_EQ(chart->LineAt(17)->points[0].x, 120);
    EXPECT_EQ(chart->LineAt(17)->points[1].y, 10);

    // A refill reuses the lines.
    EditField(&rbc, result.RbcCurve, chart).FillChart();
    // If lines were added again, the count would double.
    EXPECT_EQ(chart->LineCount(), 17);
    EXPECT_EQ(Points(chart, 1), 128u);

    result.PltThreshold = 40;
    result.Values[0].Value = 1.0f;
    FieldDescriptor plt{.kind = FIELD_CURVE, .dataType = VALUE_CURVE_128, .x = 1, .y = 10, .min = 20, .max = 8};
    chart = BuildAndFill(plt, result.PltCurve);
    EXPECT_EQ(chart->MaxY(), 128);
    EXPECT_EQ(Points(chart, 2), 2u);
    EXPECT_EQ(Points(chart, 3), 0u);
    EXPECT_EQ(chart->LineAt(5)->points[1].y, 5);

    result.WbcThresholds[0] = 0;
    result.WbcThresholds[1] = 50;
    FieldDescriptor wbc{.kind = FIELD_CURVE, .dataType = VALUE_CURVE_ALT, .x = 1, .y = 20, .min = 20, .max = 8};
    chart = BuildAndFill(wbc, result.WbcCurve);
    // A first threshold of 0 also keeps the second from being drawn, although that one is 50.
    EXPECT_EQ(Points(chart, 2), 0u);
    EXPECT_EQ(Points(chart, 3), 0u);

    // What a curve reads is its heights and its own thresholds, whatever they hold.
    for (FieldDescriptor* row : {&rbc, &plt, &wbc}) {
        EXPECT_TRUE(EditField::InputsFollowKey(*row));
        const FieldInputs inputs = EditField(row, 1, result.WbcCurve).Inputs();
        EXPECT_EQ(inputs.offset, 0u);
        // The size depends on the row's type alone, so one value pointer serves all three.
        EXPECT_EQ(inputs.size, 128u + CurveThresholdCount(row->dataType));
    }
}

TEST_F(EditFieldChartTest, LeveyJenningsBandsAndPoints) {
    static QcFile file{};
    file.Count = 12;
    // Two limits around 1.0 reach from -0.2 to 2.2. The lower band is held at 0, and the scale in
    // hundredths runs from 0 to 220.
    file.Target.Target[PARAM_WBC] = 1.0f;
    file.Target.Limit[PARAM_WBC] = 0.6f;
    for (int i = 0; i < 12; ++i) {
        file.Items[i].Head.Included = 1;
        file.Items[i].Values[PARAM_WBC] = ParamValue{1.1f, 0};
    }
    file.Items[0].Values[PARAM_WBC].Status = PARAM_NO_VALUE;
    file.Items[1].Values[PARAM_WBC].Value = 50.0f;
    file.Items[2].Head.Included = 0;
    FieldDescriptor row{.kind = FIELD_LJ_GRAPH, .dataType = PARAM_WBC, .x = 1, .y = 1, .min = 0, .max = 5};
    PegMultiLineChart* chart = BuildAndFill(row, &file);
    ASSERT_NE(chart, nullptr);
    // Four pixels for each of the 12 runs, plus one.
    EXPECT_EQ(chart->Rect().Width(), 49);
    EXPECT_EQ(file.Bands[QC_BAND_MINUS_2L][PARAM_WBC], 0.0f);
    EXPECT_FLOAT_EQ(file.Bands[QC_BAND_PLUS_2L][PARAM_WBC], 2.2f);
    EXPECT_EQ(chart->MinY(), 0);
    EXPECT_EQ(chart->MaxY(), 220);
    EXPECT_EQ(chart->MaxX(), 400);
    // The excluded run is left out, which leaves 11 points. The run without a value is drawn at 0,
    // and 50.0 is held at the top, 220.
    ASSERT_EQ(Points(chart, 1), 11u);
    EXPECT_EQ(chart->LineAt(1)->points[0].y, 0);
    EXPECT_EQ(chart->LineAt(1)->points[1].y, 220);
    // The third point stands at 2 * 4 = 8, so the points are spaced by their order.
    EXPECT_EQ(chart->LineAt(1)->points[2].x, 8);
    EXPECT_EQ(chart->LineAt(2)->points[1].x, 400);
    EXPECT_EQ(chart->LineAt(2)->points[0].y, 100);
}

TEST_F(EditFieldChartTest, LeveyJenningsSurvivesBadFiles) {
    static QcFile file{};
    file.Count = 250;  // An imported file beyond the 100 runs it can hold.
    for (auto& item : file.Items) item.Head.Included = 1;
    file.Items[5].Values[PARAM_HGB].Value = std::numeric_limits<float>::max();
    FieldDescriptor row{.kind = FIELD_LJ_GRAPH, .dataType = PARAM_HGB, .x = 1, .y = 1, .min = 0, .max = 5};
    PegMultiLineChart* chart = BuildAndFill(row, &file);
    ASSERT_NE(chart, nullptr);
    // The count is cut to 100 runs: 100 * 4 + 1 = 401.
    EXPECT_EQ(chart->Rect().Width(), 401);
    // Target and limit are zero here, so the bands coincide, and one value is huge; the scale must
    // still have a height.
    EXPECT_LT(chart->MinY(), chart->MaxY());
    EXPECT_EQ(Points(chart, 1), 100u);
    // Parameter 40 is out of range, so no chart is made.
    FieldDescriptor beyond{.kind = FIELD_LJ_GRAPH, .dataType = 40, .x = 1, .y = 1, .max = 5};
    EXPECT_EQ(EditField(&beyond, 2, &file).CreateWidget(), nullptr);
}

}  // namespace
