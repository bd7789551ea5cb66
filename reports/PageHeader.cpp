#include "reports/PageHeader.h"

#include "data/Globals.h"
#include "texts/TextIds.h"

void WritePageHeader(std::vector<FieldDescriptor>& rows, PageShape shape, FieldRow title, uint8_t valueFont) {
    const bool landscape = shape == PageShape::LANDSCAPE;
    // The date line lies under the title, the serial number and the version to the right of it.
    const uint16_t dateLine = landscape ? 35 : 40;
    const uint16_t rightLabel = landscape ? 544 : 264;
    const uint16_t rightValue = landscape ? 652 : 372;
    rows.push_back(Group(Pixel(6, 1), landscape ? 732 : 462, 51));
    rows.push_back(title);
    // Each label has the room up to its value.
    rows.push_back(Label(Pixel(18, dateLine), TEXT_PRINTED_ON, 15));
    rows.push_back(Value(Pixel(108, dateLine), {FIELD_AT(FIELD_TEXT, VALUE_DATE, ClockCopy)}, nullptr)
                       .Length(DATE_LENGTH)
                       .Font(valueFont));
    rows.push_back(
        Value(Pixel(174, dateLine), {FIELD_AT(FIELD_TEXT, VALUE_TIME_SECONDS, ClockCopy)}, nullptr).Font(valueFont));
    rows.push_back(Label(Pixel(264, dateLine), TEXT_BY, 5));
    rows.push_back(
        Value(Pixel(294, dateLine), {FIELD_AT(FIELD_TEXT, VALUE_TEXT, Instrument.Operator)}, "-10s").Font(valueFont));
    rows.push_back(Label(Pixel(rightLabel, 12), TEXT_SERIAL_NUMBER, 18));
    rows.push_back(Value(Pixel(rightValue, 12), {FIELD_AT(FIELD_TEXT, VALUE_TEXT, SetupData.InstrumentSerial)}, "13s")
                       .Font(valueFont));
    rows.push_back(Label(Pixel(rightLabel, 26), TEXT_SOFT_VERSION, 18));
    // The version text is shorter than its format says: the field keeps to the text's room.
    rows.push_back(Value(Pixel(rightValue, 26), {FIELD_AT(FIELD_TEXT, VALUE_STRING, SoftVersion)}, "-10s")
                       .Font(valueFont)
                       .FitToMember());
    rows.push_back(
        Value(Pixel(rightValue + 36, 26), {FIELD_AT(FIELD_TEXT, VALUE_STRING, SoftRelease)}, "-4s").Font(valueFont));
}

FieldDescriptor* KeepTable(std::vector<FieldDescriptor> rows) {
    static std::list<std::vector<FieldDescriptor>> kept;
    kept.push_back(std::move(rows));
    return kept.back().data();
}
