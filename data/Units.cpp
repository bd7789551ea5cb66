#include "data/Units.h"

#include <cfloat>
#include <cmath>
#include <iterator>

#include "data/Globals.h"
#include "data/ParameterTables.h"

namespace {

bool IsKnownUnit(std::int8_t unit) { return unit >= 0 && static_cast<std::size_t>(unit) < UNIT_SYSTEM_COUNT; }

// A double narrowed to float, saturating to infinity where a plain conversion is undefined.
float ToFloat(double x) {
    if (std::fabs(x) > FLT_MAX && std::isfinite(x)) return static_cast<float>(std::copysign(HUGE_VAL, x));
    return static_cast<float>(x);
}

// 10 to the power of the exponent, 1 when the exponent is 0 or below. Up to 10^22 every power is
// a double exactly, so the table holds what multiplying by 10 that many times gives; beyond it
// the products are rounded at each step and are made as before.
double PowerOfTen(int exponent) {
    static constexpr double Exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int last = static_cast<int>(std::size(Exact)) - 1;
    if (exponent <= 0) return 1.0;
    if (exponent <= last) return Exact[exponent];
    double result = Exact[last];
    for (int i = last; i < exponent; ++i) result *= 10.0;
    return result;
}

// The threshold of a width of 10^exponent, as WidthThreshold works it out.
constexpr float ThresholdOf(double m) { return static_cast<float>(m - 0.5 / m); }

float WidthThreshold(int width, int decimals) {
    // Every format asks for one of the first few; they are worked out once, in the same
    // arithmetic (none of them is near the float range).
    static constexpr float First[] = {ThresholdOf(1e0), ThresholdOf(1e1), ThresholdOf(1e2), ThresholdOf(1e3),
                                      ThresholdOf(1e4), ThresholdOf(1e5), ThresholdOf(1e6), ThresholdOf(1e7)};
    const int exponent = width - decimals - 1;
    if (exponent >= 0 && exponent < static_cast<int>(std::size(First))) return First[exponent];
    const double m = PowerOfTen(exponent);
    return ToFloat(m - 0.5 / m);
}

// How one parameter family moves between STANDARD and another unit system. The factors
// 0.621 and 0.0621 are applied in double precision, 10 and 100 in single precision.
enum class Step { None, TimesTen, TimesHundred, ByTen, ByHundred, Hgb, Mch };

struct Family {
    unsigned FormatParameter;
    Step Steps[UNIT_SYSTEM_COUNT];
};

constexpr Family CountFamily = {PARAM_WBC, {Step::None, Step::None, Step::None, Step::TimesTen}};
constexpr Family RbcFamily = {PARAM_RBC, {Step::None, Step::None, Step::None, Step::TimesHundred}};
constexpr Family PltFamily = {PARAM_PLT, {Step::None, Step::None, Step::None, Step::ByTen}};
constexpr Family HgbFamily = {PARAM_HGB, {Step::None, Step::TimesTen, Step::Hgb, Step::None}};
constexpr Family HctFamily = {PARAM_HCT, {Step::None, Step::ByHundred, Step::ByHundred, Step::None}};
constexpr Family MchFamily = {PARAM_MCH, {Step::None, Step::None, Step::Mch, Step::None}};
constexpr Family MchcFamily = {PARAM_MCHC, {Step::None, Step::TimesTen, Step::Hgb, Step::None}};

float ApplyStep(float v, Step step, bool forward) {
    switch (step) {
    case Step::None:
        return v;
    case Step::TimesTen:
        return forward ? v * 10.0f : v / 10.0f;
    case Step::TimesHundred:
        return forward ? v * 100.0f : v / 100.0f;
    case Step::ByTen:
        return forward ? v / 10.0f : v * 10.0f;
    case Step::ByHundred:
        return forward ? v / 100.0f : v * 100.0f;
    case Step::Hgb:
        return ToFloat(forward ? v * 0.621 : v / 0.621);
    case Step::Mch:
        return ToFloat(forward ? v * 0.0621 : v / 0.0621);
    }
    return v;
}

Step StepOf(const Family& family, std::int8_t unit) { return IsKnownUnit(unit) ? family.Steps[unit] : Step::None; }

const ParamFormat* FormatOf(unsigned parameter, std::int8_t unit) {
    if (parameter >= PARAM_SLOT_COUNT || !IsKnownUnit(unit)) return nullptr;
    return &ParameterFormatTable[parameter][unit];
}

// The rounding of RoundForDisplay, with the whole number the value was rounded to.
DisplayValue Rounded(float value, std::uint8_t width, std::uint8_t decimals) {
    DisplayValue shown{value};
    if (!std::isfinite(value)) return shown;
    int w = width;
    int d = decimals;
    if (w <= d + 1) w = d + 2;
    // Only the value itself is tested, so a negative value keeps its decimals.
    while (d > 0 && value >= WidthThreshold(w, d)) --d;

    // d is at most the format's decimals, a small count; 10^d is a float exactly up to 10^10.
    static constexpr float Powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    const float p = d < static_cast<int>(std::size(Powers)) ? Powers[d] : ToFloat(PowerOfTen(d));
    const float s = value * p;
    const float s10 = s * 10.0f;
    // Beyond this a float holds no fraction to round, and the integer conversion would overflow.
    constexpr float largest = 9.0e18f;
    if (!std::isfinite(s10) || std::fabs(s10) >= largest) return shown;
    std::int64_t i = static_cast<std::int64_t>(s);
    const std::int64_t j = static_cast<std::int64_t>(s10);
    const std::int64_t r = j - 10 * i;
    if (r >= 5) ++i;
    if (r <= -5) --i;
    shown.value = static_cast<float>(i) / p;
    shown.scaled = i;
    shown.decimals = static_cast<std::uint8_t>(d);
    shown.rounded = true;
    return shown;
}

DisplayValue RoundedFor(unsigned parameter, float v, std::int8_t unit) {
    const ParamFormat* format = FormatOf(parameter, unit);
    return Rounded(v, format ? format->Width : 0, format ? format->Decimals : 0);
}

DisplayValue ConvertFamily(const Family& family, float v, std::int8_t from, std::int8_t to) {
    if (from != to) {
        v = ApplyStep(v, StepOf(family, from), false);
        v = ApplyStep(v, StepOf(family, to), true);
    }
    return RoundedFor(family.FormatParameter, v, to);
}

// The family a parameter converts with; null for a parameter that only rounds.
const Family* FamilyOf(unsigned parameter) {
    switch (parameter) {
    case PARAM_WBC:
    case PARAM_LYM:
    case PARAM_MON:
    case PARAM_GRA:
        return &CountFamily;
    case PARAM_RBC:
        return &RbcFamily;
    case PARAM_HGB:
        return &HgbFamily;
    case PARAM_HCT:
        return &HctFamily;
    case PARAM_PLT:
        return &PltFamily;
    case PARAM_MCH:
        return &MchFamily;
    case PARAM_MCHC:
        return &MchcFamily;
    default:
        return nullptr;
    }
}

// The parameters that a whole result converts, in the order they are converted.
constexpr unsigned ResultConversionOrder[] = {PARAM_HGB, PARAM_HCT, PARAM_MCH, PARAM_MCHC, PARAM_WBC,
                                              PARAM_RBC, PARAM_PLT, PARAM_LYM, PARAM_MON,  PARAM_GRA};

// Every parameter of the order has a family.
float ConvertInFamily(unsigned parameter, float v, std::int8_t from, std::int8_t to) {
    return ConvertFamily(*FamilyOf(parameter), v, from, to).value;
}

void ConvertLimitArray(float* values, std::int8_t from, std::int8_t to) {
    for (unsigned p : ResultConversionOrder) values[p] = ConvertInFamily(p, values[p], from, to);
}

struct LatexChannel {
    unsigned Channel;
    unsigned LatexIndex;
    double Reference;
    double Factor;
};

constexpr LatexChannel LatexChannels[] = {{0, 0, 7.028, 71.8}, {1, 1, 5.01, 42.5}, {4, 2, 3.063, 55.0}};

}  // namespace

std::uint8_t ParamWidth(unsigned parameter, std::int8_t unit) {
    const ParamFormat* format = FormatOf(parameter, unit);
    return format ? format->Width : 0;
}

std::uint8_t ParamDecimals(unsigned parameter, std::int8_t unit) {
    const ParamFormat* format = FormatOf(parameter, unit);
    return format ? format->Decimals : 0;
}

float RoundForDisplay(float value, std::uint8_t width, std::uint8_t decimals) {
    return Rounded(value, width, decimals).value;
}

float ConvertCountUnit(float v, std::int8_t from, std::int8_t to) {
    return ConvertFamily(CountFamily, v, from, to).value;
}
float ConvertRbcUnit(float v, std::int8_t from, std::int8_t to) { return ConvertFamily(RbcFamily, v, from, to).value; }
float ConvertPltUnit(float v, std::int8_t from, std::int8_t to) { return ConvertFamily(PltFamily, v, from, to).value; }
float ConvertHgbUnit(float v, std::int8_t from, std::int8_t to) { return ConvertFamily(HgbFamily, v, from, to).value; }
float ConvertHctUnit(float v, std::int8_t from, std::int8_t to) { return ConvertFamily(HctFamily, v, from, to).value; }
float ConvertMchUnit(float v, std::int8_t from, std::int8_t to) { return ConvertFamily(MchFamily, v, from, to).value; }
float ConvertMchcUnit(float v, std::int8_t from, std::int8_t to) {
    return ConvertFamily(MchcFamily, v, from, to).value;
}

float ConvertUnit(unsigned parameter, float value, std::int8_t from, std::int8_t to) {
    return ConvertForDisplay(parameter, value, from, to).value;
}

DisplayValue ConvertForDisplay(unsigned parameter, float value, std::int8_t from, std::int8_t to) {
    if (parameter >= PARAM_SLOT_COUNT) return DisplayValue{value};
    if (const Family* family = FamilyOf(parameter)) return ConvertFamily(*family, value, from, to);
    return RoundedFor(parameter, value, to);
}

void ConvertResultUnits(SampleResult& result, std::int8_t from, std::int8_t to) {
    for (unsigned p : ResultConversionOrder) {
        result.Values[p].Value = ConvertInFamily(p, result.Values[p].Value, from, to);
    }
    ConvertLimitArray(result.H, from, to);
    ConvertLimitArray(result.h, from, to);
    ConvertLimitArray(result.l, from, to);
    ConvertLimitArray(result.L, from, to);
}

float ThresholdVolume(unsigned channel) {
    for (const LatexChannel& latex : LatexChannels) {
        if (latex.Channel != channel) continue;
        const float quotient = ToFloat(SetupData.LatexValues[latex.LatexIndex] / latex.Reference);
        const double volume = static_cast<double>(quotient * quotient * quotient) * latex.Factor;
        return RoundForDisplay(ToFloat(volume), 3, 0);
    }
    return 0.0f;
}
