// The descriptor tables of the analysis layouts, generated from their positions.

#include "reports/AnalysisLayouts.h"

#include <vector>

#include "data/Globals.h"
#include "data/SampleResult.h"
#include "forms/TableOnFirstUse.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

// Turns the position blocks of the analysis pages into descriptor rows and picks the table for the
// current printer. Generate runs each block through the Write functions, which add rows by way of
// LayoutWriter, and each table is built once and kept. Print options, the language and the
// research note are not settled at that time: they become condition rows holding the address of a
// variable, so one table serves every setting. UpdateAnalysisLayoutFlags therefore has to run
// before a page is printed, to bring the two flags here in line with the set-up.
uint32_t ResearchNoteFlag = 0;
// Tested by two conditions in every table, once inverted, so exactly one language block applies.
uint32_t ChineseLayoutFlag = 0;

namespace {

// The identity texts and values print in the 8-pixel pages of the multilingual font.
constexpr uint8_t IDENTITY_FONT = 3;
constexpr uint8_t PAGE_FONT = 0;

// Curve rows carry their width and height in min and max, as group rows do.
constexpr uint8_t CURVE_WIDTH = 16;
constexpr uint8_t CURVE_HEIGHT = 6;
constexpr uint8_t COMMENTS_WIDTH = 78;
constexpr uint8_t COMMENTS_HEIGHT = 9;

// Characters a label is given when its layout sets none: its English text, or the room up to
// the value beside it when that is less.
constexpr uint8_t IDENTITY_LABEL_LENGTH = 13;
// Short enough for the headings' columns: they start at cells 13, 23 and 32, at least 9 cells
// apart.
constexpr uint8_t HEADING_LENGTH = 7;
constexpr uint8_t LIMITS_HEADING_LENGTH = 13;
constexpr uint8_t RESEARCH_NOTE_LENGTH = 37;
constexpr int MESSAGE_LINE_LENGTH = 100;

// Cells count from 1 and are 6 pixels wide, so cell 1 is pixel 0 and cell 19 is pixel 108. Pixel
// spots pass through unchanged.
int PixelX(const LayoutSpot& spot) { return spot.unit == SPOT_CELLS ? spot.x * 6 - 6 : spot.x; }

// The label's own length wins, then the room up to the value, capped at the wanted length. A name
// label at pixel 12 with its value at 72 gets (72 - 12) / 6 = 10 characters instead of 13; an
// operator label at cell 4 with its value at cell 19 has room for 15 and keeps 13. Without a value
// beside it, or with the value not to its right, the wanted length stands.
uint8_t LabelLength(const LayoutSpot& label, const LayoutSpot& value, uint8_t wanted) {
    if (label.length != 0) return label.length;
    if (value.unit == SPOT_NONE) return wanted;
    int room = (PixelX(value) - PixelX(label)) / 6;
    return static_cast<uint8_t>(room > 0 && room < wanted ? room : wanted);
}

// Appends rows in call order to a vector it does not own, which must outlive it. Label and Value
// skip a spot that is not set; Place and Group do not, so their callers test first. Each If needs
// its EndIf and each Group its EndGroup, properly nested.
class LayoutWriter {
public:
    explicit LayoutWriter(std::vector<FieldDescriptor>& rows) : rows_(rows) {}

    void Place(FieldDescriptor row, const LayoutSpot& spot) {
        row.x = spot.x;
        row.y = spot.y;
        // Cell spots leave the flag off, so the same x and y are then read as cells.
        if (spot.unit == SPOT_PIXELS) row.flags = static_cast<uint8_t>(row.flags | FLAG_PIXELS);
        rows_.push_back(row);
    }

    void Label(const LayoutSpot& spot, int16_t text, uint8_t length, uint8_t font) {
        if (spot.unit == SPOT_NONE) return;
        Place(FieldDescriptor{.kind = FIELD_LABEL,
                              .labelText = text,
                              .labelStyle = uint32_t{font} << 24,
                              .length = length,
                              .font = font},
              spot);
    }

    // A read-only value without label; length 0 keeps the row's own rule.
    void Value(FieldDescriptor row, const LayoutSpot& spot, const char* format, uint8_t font) {
        if (spot.unit == SPOT_NONE) return;
        row.format = format;
        row.length = spot.length;
        row.font = font;
        // The font goes into the top byte of the style as well as into the font field, as in
        // Label.
        row.labelStyle = uint32_t{font} << 24;
        row.flags = static_cast<uint8_t>(row.flags | FLAG_NO_LABEL);
        Place(row, spot);
    }

    // Takes a reference because the row keeps the variable's address and the value is read later.
    // The variable must therefore live as long as the table; a local copy would not do.
    void If(uint32_t& variable, bool invert = false) {
        FieldDescriptor row{FIELD_AT(FIELD_CONDITION, VALUE_IF_SET, variable)};
        if (invert) row.flags = FLAG_INVERT;
        rows_.push_back(row);
    }
    void EndIf() { rows_.push_back(FieldDescriptor{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF}); }

    void Group(const LayoutSpot& spot, int16_t text, float width, float height) {
        Place(FieldDescriptor{.kind = FIELD_GROUP,
                              .dataType = VALUE_GROUP_BEGIN,
                              .labelText = text,
                              .font = PAGE_FONT,
                              .min = width,
                              .max = height},
              spot);
    }
    void EndGroup() { rows_.push_back(FieldDescriptor{.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END}); }

private:
    std::vector<FieldDescriptor>& rows_;
};

// Returns the switch itself, not its value, so that If can store its address and later changes of
// the set-up still count.
uint32_t& PrintOption(PrintContentSwitch option) { return SetupData.Printer.Content[option]; }

// The first line's spot decides for both. The length comes from the page, 80 or 52 characters, and
// is put on copies because the blocks are constant.
void WriteHeader(LayoutWriter& out, const AnalysisBlockLayout& block, uint8_t length) {
    if (block.header1.unit == SPOT_NONE) return;
    out.If(PrintOption(PRINT_HEADER));
    LayoutSpot line1 = block.header1;
    LayoutSpot line2 = block.header2;
    line1.length = line2.length = length;
    out.Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_TEXT, SetupData.Printer.HeaderLine1)}, line1, nullptr,
              PAGE_FONT);
    out.Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_TEXT, SetupData.Printer.HeaderLine2)}, line2, nullptr,
              PAGE_FONT);
    out.EndIf();
}

// The frame is optional, and its group is closed only if it was opened. Fields whose spot is not
// set drop out one by one, so the narrow pages use this function too.
void WriteIdentity(LayoutWriter& out, const AnalysisBlockLayout& b) {
    const bool framed = b.frame.unit != SPOT_NONE;
    if (framed) out.Group(b.frame, NO_TEXT, b.frameWidth, b.frameHeight);
    out.Label(b.name, TEXT_NAME_LABEL, LabelLength(b.name, b.id, IDENTITY_LABEL_LENGTH), IDENTITY_FONT);
    out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Identity.Id)}, b.id, "20s",
              IDENTITY_FONT);
    // No value stands beside this label, so the empty spot makes it keep the full 10 characters.
    out.Label(b.comments, TEXT_COMMENTS_LABEL, LabelLength(b.comments, {}, 10), PAGE_FONT);
    out.Label(b.pid, TEXT_PATIENT_ID_LABEL, LabelLength(b.pid, b.pidValue, IDENTITY_LABEL_LENGTH), IDENTITY_FONT);
    out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Identity.Pid)}, b.pidValue, "16s",
              IDENTITY_FONT);
    out.Label(b.sid, TEXT_SAMPLE_ID_LABEL, LabelLength(b.sid, b.sidValue, IDENTITY_LABEL_LENGTH), IDENTITY_FONT);
    out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Identity.Sid)}, b.sidValue, "16s",
              IDENTITY_FONT);
    out.Label(b.type, TEXT_TYPE_LABEL, LabelLength(b.type, b.typeValue, IDENTITY_LABEL_LENGTH), IDENTITY_FONT);
    out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Identity.Type)}, b.typeValue, "10s",
              IDENTITY_FONT);
    if (framed) out.EndGroup();
    out.Label(b.operatorLabel, TEXT_OPERATOR_ID_LABEL,
              LabelLength(b.operatorLabel, b.operatorValue, IDENTITY_LABEL_LENGTH), IDENTITY_FONT);
    out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Operator)}, b.operatorValue, "10s",
              IDENTITY_FONT);
    out.Label(b.dateLabel, TEXT_DATE_LABEL, LabelLength(b.dateLabel, b.date, 6), IDENTITY_FONT);
    // Date and time are two views of the same record field, told apart by the data type alone.
    out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_DATE, SampleResult, Date)}, b.date, nullptr, IDENTITY_FONT);
    out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TIME_SECONDS, SampleResult, Date)}, b.time, nullptr,
              IDENTITY_FONT);
    out.Label(b.seqLabel, TEXT_SEQUENCE_LABEL, LabelLength(b.seqLabel, b.seq, 6), IDENTITY_FONT);
    out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_UINT16, SampleResult, Seq)}, b.seq, "05d", IDENTITY_FONT);
}

void WriteHeadings(LayoutWriter& out, const AnalysisBlockLayout& b) {
    out.Label(b.resultHeading, TEXT_RESULT_HEADING, HEADING_LENGTH, PAGE_FONT);
    out.Label(b.flagsHeading, TEXT_FLAGS_HEADING, HEADING_LENGTH, PAGE_FONT);
    // Label would skip a missing spot by itself; the test also avoids an empty pair of condition
    // rows.
    if (b.unitHeading.unit != SPOT_NONE) {
        out.If(PrintOption(PRINT_UNITS));
        out.Label(b.unitHeading, TEXT_UNIT_HEADING, HEADING_LENGTH, PAGE_FONT);
        out.EndIf();
    }
    if (b.limitsHeading.unit != SPOT_NONE) {
        out.If(PrintOption(PRINT_NORMAL_LIMITS));
        out.Label(b.limitsHeading, TEXT_NORMAL_LIMITS_HEADING, LIMITS_HEADING_LENGTH, PAGE_FONT);
        out.EndIf();
    }
}

// The record's value slot of a parameter: the row bound to slot 0, moved to the parameter's.
FieldDescriptor ForParameter(FieldDescriptor row, std::size_t slotSize, unsigned parameter) {
    // The slot size must be that of the array the row is bound to. For parameter 5 in an array of
    // 4-byte floats the offset grows by 20 bytes.
    row.recordOffset += static_cast<int32_t>(slotSize * parameter);
    // The parameter number travels in the command field, as it does in the unit row, which has no
    // variable to tell it.
    row.command = static_cast<uint16_t>(parameter);
    return row;
}

void WriteParameterLine(LayoutWriter& out, const ParameterColumns& c, unsigned position, uint16_t y) {
    // From here on there are two indexes: labels go by printed position, record slots by
    // parameter. Position 7 prints parameter 1, so it takes label 7 and Values[1].
    const unsigned p = PrintedParameterOrder[position];
    const int16_t label = c.longLabels ? LongParameterLabels[position] : ShortParameterLabels[position];
    out.Label(Pixel(c.label, y), label, c.labelLength, PAGE_FONT);
    out.Value(ForParameter(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_RESULT, SampleResult, Values[0])},
                           sizeof(ParamValue), p),
              Spot(Pixel(c.value, y), 5), nullptr, PAGE_FONT);
    // Reads the same slot as the value above; the data type makes it show the flags instead.
    out.Value(ForParameter(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_RESULT_FLAGS, SampleResult, Values[0])},
                           sizeof(ParamValue), p),
              Spot(Pixel(c.flags, y), c.flagsLength), "-4s", PAGE_FONT);
    out.If(PrintOption(PRINT_UNITS));
    // The unit name is the row's label; the row has no variable and so no value widget.
    out.Place(FieldDescriptor{.kind = FIELD_TEXT,
                              .dataType = VALUE_UNIT_NAME,
                              .format = "5s",
                              .font = PAGE_FONT,
                              .command = static_cast<uint16_t>(p)},
              Pixel(c.unit, y));
    out.EndIf();
    out.If(PrintOption(PRINT_NORMAL_LIMITS));
    out.Value(ForParameter(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_PARAM, SampleResult, l[0])}, sizeof(float), p),
              Spot(Pixel(c.lowLimit, y), 5), nullptr, PAGE_FONT);
    // Built without Value, which would suppress the label: the slash is this row's label, one
    // character wide, with the high limit in the five characters after it.
    FieldDescriptor high =
        ForParameter(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_PARAM, SampleResult, h[0])}, sizeof(float), p);
    high.labelText = TEXT_SLASH;
    high.labelWidth = 1;
    high.length = 5;
    high.font = PAGE_FONT;
    out.Place(high, Pixel(c.slash, y));
    out.EndIf();
}

void WriteResults(LayoutWriter& out, const AnalysisBlockLayout& b) {
    // A first height of 0 marks a block without result lines. Returning here also skips the
    // closing EndIf, which would have no partner.
    if (b.lineY[0] == 0) return;
    for (unsigned position = 0; position < PRINTED_PARAMETER_COUNT; ++position) {
        // PCT and PDW, the last two, are printed only under RUO.
        if (position == PRINTED_PARAMETER_COUNT - 2) out.If(SetupData.Ident.Ruo);
        // Opened at position 16 of 18 and closed after the loop, so it spans both lines. The unit
        // and limit conditions of those lines nest inside it.
        WriteParameterLine(out, b.columns, position, b.lineY[position]);
    }
    out.EndIf();
}

// A message line of up to 100 characters, given no room past the page edge: a list of messages
// longer than the paper is cut at the field's end rather than printed off the paper.
LayoutSpot MessageLine(LayoutSpot spot, uint16_t pageWidth) {
    // From pixel 18 on a page of 480 there is room for 462 / 6 = 77 characters, and from pixel 8
    // on one of 320 for 52. The spot must lie left of the page edge.
    int room = (pageWidth - PixelX(spot)) / 6;
    spot.length = static_cast<uint8_t>(room < MESSAGE_LINE_LENGTH ? room : MESSAGE_LINE_LENGTH);
    return spot;
}

// Each part is tested by one spot: alarms stands for the states line as well, and wbcMessages for
// all three message lines. A block that sets one of them has to set the others.
void WriteMessages(LayoutWriter& out, const AnalysisBlockLayout& b, uint16_t pageWidth) {
    if (b.alarms.unit != SPOT_NONE) {
        out.If(PrintOption(PRINT_FLAGS));
        // The two lines stand 9 pixels apart: they take the 8-pixel font, as on the analysis screen.
        out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_ALARM_FLAGS, SampleResult, Alarms)}, b.alarms, "8s",
                  IDENTITY_FONT);
        LayoutSpot states = b.states;
        // The blocks give the states line no length, so it is set on a copy here.
        states.length = 38;
        out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_STATE_MESSAGES, SampleResult, Alarms)}, states, nullptr,
                  IDENTITY_FONT);
        out.EndIf();
    }
    if (b.wbcMessages.unit != SPOT_NONE) {
        out.If(PrintOption(PRINT_PATHOLOGIES));
        out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_WBC_MESSAGES, SampleResult, WbcInterp)},
                  MessageLine(b.wbcMessages, pageWidth), "100s", PAGE_FONT);
        out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_RBC_MESSAGES, SampleResult, RbcInterp)},
                  MessageLine(b.rbcMessages, pageWidth), "100s", PAGE_FONT);
        out.Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_PLT_MESSAGES, SampleResult, PltInterp)},
                  MessageLine(b.pltMessages, pageWidth), "100s", PAGE_FONT);
        out.EndIf();
    }
    if (b.research.unit != SPOT_NONE) {
        out.If(ResearchNoteFlag);
        out.Label(b.research, TEXT_RESEARCH_NOTE, RESEARCH_NOTE_LENGTH, PAGE_FONT);
        out.EndIf();
    }
    if (b.commentsBox.unit != SPOT_NONE) {
        out.If(PrintOption(PRINT_COMMENTS));
        // The box gets its title but no field inside.
        out.Group(b.commentsBox, TEXT_COMMENTS_LABEL, COMMENTS_WIDTH, COMMENTS_HEIGHT);
        out.EndGroup();
        out.EndIf();
    }
}

// The WBC spot stands for all three curves, so a block sets either all of them or none.
void WriteCurves(LayoutWriter& out, const AnalysisBlockLayout& b) {
    if (b.wbcCurve.unit == SPOT_NONE) return;
    out.If(PrintOption(PRINT_CURVES));
    // Gives the three curves one size and font; they differ only in record field, data type and
    // spot.
    auto curve = [&](FieldDescriptor row, const LayoutSpot& spot) {
        row.min = CURVE_WIDTH;
        row.max = CURVE_HEIGHT;
        row.font = PAGE_FONT;
        out.Place(row, spot);
    };
    curve(FieldDescriptor{FIELD_BIND(FIELD_CURVE, VALUE_CURVE_ALT, SampleResult, WbcCurve)}, b.wbcCurve);
    curve(FieldDescriptor{FIELD_BIND(FIELD_CURVE, VALUE_CURVE, SampleResult, RbcCurve)}, b.rbcCurve);
    curve(FieldDescriptor{FIELD_BIND(FIELD_CURVE, VALUE_CURVE_128, SampleResult, PltCurve)}, b.pltCurve);
    out.EndIf();
}

// Used alike for the common and the language blocks, since each step leaves out what a block does
// not set. An empty block adds no rows at all.
void WriteBlock(LayoutWriter& out, const AnalysisBlockLayout& block, const AnalysisLayoutPositions& layout) {
    WriteHeader(out, block, layout.headerLength);
    if (block.name.unit != SPOT_NONE) WriteIdentity(out, block);
    WriteHeadings(out, block);
    WriteResults(out, block);
    WriteMessages(out, block, layout.pageWidth);
    WriteCurves(out, block);
}

std::vector<FieldDescriptor> Generate(const AnalysisLayoutPositions& positions) {
    std::vector<FieldDescriptor> rows;
    LayoutWriter out(rows);
    WriteBlock(out, positions.always, positions);
    // The inverted test selects the LATIN block while the flag is 0; the plain test below selects
    // the other one.
    out.If(ChineseLayoutFlag, true);
    WriteBlock(out, positions.latin, positions);
    out.EndIf();
    out.If(ChineseLayoutFlag);
    WriteBlock(out, positions.chinese, positions);
    out.EndIf();
    // The accessors hand out a bare pointer without a count, so the list needs this row to mark
    // its end.
    rows.push_back(FIELD_TERMINATOR(0, 0, 0.0f, 0.0f, COLORS_NORMAL));
    return rows;
}

// Each table is generated the first time a page asks for it: a run that prints nothing never
// pays for them.
std::vector<FieldDescriptor> MakeFull() { return Generate(FullAnalysisPositions); }
std::vector<FieldDescriptor> MakeHalf() { return Generate(HalfAnalysisPositions); }
std::vector<FieldDescriptor> MakeNarrow() { return Generate(NarrowAnalysisPositions); }
// Returns a reference to the one kept vector. It must not grow afterwards, since pointers to its
// first row are handed out and compared.
std::vector<FieldDescriptor>& FullRows() { return RowsOnFirstUse<MakeFull>(); }
std::vector<FieldDescriptor>& HalfRows() { return RowsOnFirstUse<MakeHalf>(); }
std::vector<FieldDescriptor>& NarrowRows() { return RowsOnFirstUse<MakeNarrow>(); }

}  // namespace

FieldDescriptor* FullAnalysisLayout() { return FullRows().data(); }
FieldDescriptor* HalfAnalysisLayout() { return HalfRows().data(); }
FieldDescriptor* NarrowAnalysisLayout() { return NarrowRows().data(); }

// Recognises a table by its address, and the count includes the terminator row. Asking about the
// narrow table also builds the full and half ones, because their accessors are called for the
// comparison. A pointer that belongs to no table, null included, gives 0.
std::size_t AnalysisLayoutRowCount(const FieldDescriptor* layout) {
    if (layout == FullAnalysisLayout()) return FullRows().size();
    if (layout == HalfAnalysisLayout()) return HalfRows().size();
    if (layout == NarrowAnalysisLayout()) return NarrowRows().size();
    return 0;
}

// The first index is 0 for a full and 1 for a half page, the second the printer type. The entries
// are functions, so the table itself builds no layout. Type 0 has none, and the narrow layout is
// the same for both page sizes.
AnalysisLayoutAccessor const AnalysisLayoutTable[2][PRINTER_TYPE_COUNT] = {
    {nullptr, FullAnalysisLayout, NarrowAnalysisLayout, FullAnalysisLayout},
    {nullptr, HalfAnalysisLayout, NarrowAnalysisLayout, HalfAnalysisLayout},
};

// Any nonzero halfPage counts as half. The result is null for printer type 0, so callers have to
// test it; the type must be below PRINTER_TYPE_COUNT.
FieldDescriptor* ChooseAnalysisLayout(uint32_t halfPage) {
    AnalysisLayoutAccessor layout = AnalysisLayoutTable[halfPage != 0 ? 1 : 0][CurrentPrinterType()];
    return layout != nullptr ? layout() : nullptr;
}

void UpdateAnalysisLayoutFlags() {
    // The note needs both settings to be exactly 1. The flags are copies, so a change of set-up or
    // language shows on paper only after this has run again.
    ResearchNoteFlag = SetupData.Ident.UsMode == 1 && SetupData.Ident.Ruo == 1 ? 1u : 0u;
    ChineseLayoutFlag = IsChineseLanguage() ? 1u : 0u;
}
