/*
 * Prints the instrument's setup as editor forms stacked down a portrait page. The constructor
 * fixes the version texts and, from the mode, the page count; BuildPage then makes a page window,
 * adds the header form, passes a running body rectangle to the page builder of the mode and adds
 * the footer. Most forms are bound straight to the live configuration. Values that need a name, a
 * conversion or a layout go through shared globals such as SetupPrintTexts and SetupPrintCounting.
 * Forms on one page reuse those text slots, so each fill has to stay between the form before it
 * and the form that shows it.
 */
#include "reports/PrintSetupReport.h"

#include <cstdio>

#include "data/CountingScale.h"
#include "data/Globals.h"
#include "forms/Editor.h"
#include "reports/PageFooter.h"
#include "reports/PrintAnalyseReport.h"
#include "reports/ReportFactory.h"
#include "reports/SetupReport.h"
#include "texts/Languages.h"

namespace {

constexpr std::uint32_t FPGA_VERSION = 6789;
constexpr double LOADER_VERSION = 0.0;
constexpr const char* SETUP_VERSION_TEXT = "K18-011";
constexpr const char* RELEASE_NUMBER = "002";

// The running rectangle's steps on the pages.
constexpr int BODY_HEIGHT = 50;
constexpr int STEP_SHORT = 100;
constexpr int STEP_LONG = 300;
constexpr int LIMITS_GAP = 300;

// Copies at most size - 1 characters and ends the text even when it was cut; a null source gives
// an empty text. The size must be at least 1, because the terminator is written in any case. With
// size 11, ten characters are copied and the terminator goes to out[10].
void CopyText(char16_t* out, std::size_t size, const char16_t* text) {
    std::size_t i = 0;
    if (text != nullptr)
        for (; i + 1 < size && text[i] != 0; ++i) out[i] = text[i];
    out[i] = 0;
}

// Slots are numbered from 1: n = 1 writes SetupPrintTexts[0], so n = 0 would write in front of the
// array.
void SetPrintText(int n, const char16_t* text) { CopyText(SetupPrintTexts[n - 1], SETUP_PRINT_TEXT_SIZE, text); }

// A name from a list of message ids; a stored index beyond the list shows no name rather than
// reading past it.
template <std::size_t N>
void SetListText(int n, const int16_t (&ids)[N], unsigned index) {
    SetPrintText(n, index < N ? TextByIdOrBase(ids[index]) : u"");
}

void FillLanguageText() {
    const char16_t* name = nullptr;
    // An index past the language records or a negative name id leaves the name null, and CopyText
    // turns that into an empty slot.
    if (CurrentLanguage < static_cast<uint32_t>(LanguageRecordCount)) {
        int32_t id = KeyboardAlphabetTable[CurrentLanguage].nameId;
        if (id >= 0) name = TextByIdOrBase(static_cast<int16_t>(id));
    }
    SetPrintText(1, name);
}

void FillPrinterText() {
    static constexpr int16_t ids[] = {696, 695, 693};
    unsigned printer = SetupData.Printer.Printer;
    // The inkjet has a literal name instead of a message id, so it is tested before the list
    // lookup.
    if (printer == PRINTER_INKJET) SetPrintText(2, u"INKJET");
    else SetListText(2, ids, printer);
}

void FillSerialTexts() {
    static constexpr int16_t formats[] = {588, 537};
    static constexpr int16_t bauds[] = {714, 721, 715, 718, 713};
    static constexpr int16_t parities[] = {675, 676, 674};
    static constexpr int16_t stopBits[] = {716, 717};
    static constexpr int16_t flows[] = {658, 826};
    static constexpr int16_t comModes[] = {641, 640, 642, 588};
    const SetupSerial& serial = SetupData.Serial;
    // Fills slots 1 to 6, overwriting the paper name in slot 1 and the printer and units names in
    // slots 2 and 3. It may therefore run only after the forms showing those have been added.
    SetListText(1, formats, serial.Enabled);
    SetListText(2, bauds, serial.Bauds);
    SetListText(3, parities, serial.Parity);
    SetListText(4, stopBits, serial.StopBits);
    SetListText(5, flows, serial.Flow);
    SetListText(6, comModes, SetupData.Connex.ComMode);
    SetupPrintPort = 3000;
}

void FillNetworkTexts() {
    static constexpr int16_t protocols[] = {653, 654};
    SetListText(1, protocols, SetupData.Net.Protocol);
    const std::uint8_t* mac = SetupData.Net.Mac;
    // Six bytes as two hex digits each with five dots make 17 characters, so the buffer needs 18
    // bytes to hold the whole address; snprintf cuts the text if it is smaller.
    std::snprintf(SetupPrintMacText, sizeof SetupPrintMacText, "%02X.%02X.%02X.%02X.%02X.%02X", mac[0], mac[1], mac[2],
                  mac[3], mac[4], mac[5]);
}

// The counting parameters are kept in channel units; the technician reads them as the counting
// screen shows them.
void FillCountingBlock(const TypeCountingParams& p) {
    // There is one shared block for the type being printed. Thresholds and low widths are
    // converted to screen values, while gains and high widths are copied as stored.
    SetupCountingBlock& c = SetupPrintCounting;
    c.wbcGain = p.WbcGain;
    c.wbcThreshold = CountingScreenValue(p.ThresWbc, CountingScale::Threshold);
    c.wbcLowWidth = CountingScreenValue(p.WidthWbc[0], CountingScale::FirstWidth);
    c.wbcHighWidth = p.WidthWbc[1];
    c.rbcGain = p.RbcGain;
    c.rbcThreshold = CountingScreenValue(p.ThresRbc, CountingScale::Threshold);
    c.rbcLowWidth = CountingScreenValue(p.WidthRbc[0], CountingScale::FirstWidth);
    c.rbcHighWidth = p.WidthRbc[1];
    c.pltGain = p.PltGain;
    c.pltLowThreshold = CountingScreenValue(p.ThresPltL, CountingScale::Threshold);
    // The high platelet threshold has a scale of its own; the other thresholds share one.
    c.pltHighThreshold = CountingScreenValue(p.ThresPltH, CountingScale::PltHigh);
    c.pltLowWidth = CountingScreenValue(p.WidthPlt[0], CountingScale::FirstWidth);
    c.pltHighWidth = p.WidthPlt[1];
    SetupPrintLyse = p.Lyse;
}

bool IsBloodType(std::int32_t type) { return type >= 0 && type < static_cast<std::int32_t>(BLOOD_TYPE_COUNT); }

int ClientBottom(const Editor* form) { return form->ClientRect().bottom; }

// The next form starts under the one above; moving the top by the whole client bottom, as
// the rectangle was once stepped, turned it upside down and the kit then drew nothing of the
// forms that use it.
void StepBody(PegRectangle* body, const Editor* form, int gap, int height) {
    // With the form above ending at 180, a gap of 300 and a height of 100, the next body runs from
    // 480 to 580. Left and right are kept.
    body->top = static_cast<int16_t>(ClientBottom(form) + gap);
    body->bottom = static_cast<int16_t>(body->top + height);
}

PrintReport* MakeSetupReport(const ReportRequest& request) {
    // The low byte of the first index is the mode, read as signed, and the last index is the blood
    // type: 0x0101 gives mode 1, and a last index of -1 then asks for all types.
    return new PrintSetupReport(request, static_cast<std::int8_t>(request.firstIndex & 0xFF), request.lastIndex);
}

}  // namespace

PrintSetupReport::PrintSetupReport(const ReportRequest& source, std::int8_t reportMode, std::int32_t type)
    : PrintReport(source), mode(reportMode), requestedType(type) {
    std::snprintf(versions.softVersion, sizeof versions.softVersion, "V%s", SoftVersion);
    std::snprintf(versions.release, sizeof versions.release, "-%s", RELEASE_NUMBER);
    std::snprintf(versions.fpgaVersion, sizeof versions.fpgaVersion, "V%04u", FPGA_VERSION);
    std::snprintf(versions.loaderVersion, sizeof versions.loaderVersion, "V%.2f", LOADER_VERSION);
    std::snprintf(versions.setupVersion, sizeof versions.setupVersion, "%s", SETUP_VERSION_TEXT);
    // Copied when the report is made, so an operator change while the pages print does not alter
    // them.
    CopyText(versions.operatorName, std::size(versions.operatorName), Instrument.Operator);
    switch (mode) {
    case SETUP_REPORT_ALL:
        pageCount = 3;
        break;
    case SETUP_REPORT_TYPES:
        // A type that names no blood type prints nothing rather than a page of foreign memory.
        if (type == SETUP_ALL_TYPES) pageCount = BLOOD_TYPE_COUNT;
        else if (IsBloodType(type)) {
            pageCount = 1;
            nextType = type;
        }
        break;
    case SETUP_REPORT_GENERAL:
        // BuildPage does not look at the page number in this mode, so both pages carry the same
        // body and differ only in the footer.
        pageCount = 2;
        break;
    case SETUP_REPORT_REAGENTS:
        pageCount = 1;
        break;
    default:
        break;  // No screen asks for another mode: nothing to print.
    }
}

PrintSetupReport::~PrintSetupReport() = default;

std::uint32_t PrintSetupReport::GetPageCount() { return pageCount; }

Editor* PrintSetupReport::AddForm(const PegRectangle& body, FieldDescriptor* table, void* record) {
    // The form becomes a child of pageWindow, so BuildPage must set that window before this or a
    // page builder is called.
    auto* form = new Editor(&body, table, record, 0);
    pageWindow->AddChild(form, false);
    return form;
}

PegWindow* PrintSetupReport::BuildPage(std::uint32_t page) {
    // Cleared before the range check, so that a refused page does not leave HeaderForm pointing to
    // the form of an earlier page. With a page count of 0, each page is refused.
    headerForm = nullptr;
    if (page < 1 || page > pageCount) return nullptr;
    PegWindow* built = CreatePrintPage(pageRect);
    pageWindow = built;
    headerForm = AddForm(pageRect, SetupHeaderTable(), &versions);
    int top = ClientBottom(headerForm);
    // The body starts where the header's client area ends. On a page 480 wide with a header ending
    // at 60, it covers 0 to 479 across and 60 to 110 down.
    PegRectangle body(0, top, pageRect.Width() - 1, top + BODY_HEIGHT);
    switch (mode) {
    case SETUP_REPORT_ALL:
        if (page == 1) BuildSetupGeneralPage(&body);
        else if (page == 2) BuildSetupReagentPage(&body);
        else BuildSetupTypePage(0, &body);
        break;
    case SETUP_REPORT_TYPES: {
        // Each page prints its own type, so a page built again or out of turn still shows the
        // type its number stands for.
        std::int32_t type = requestedType == SETUP_ALL_TYPES ? static_cast<std::int32_t>(page) - 1 : requestedType;
        // With all types requested, page 1 prints type 0 and page 20 prints type 19; a single
        // requested type does not depend on the page number.
        BuildSetupTypePage(type, &body);
        nextType = type + 1;
        break;
    }
    case SETUP_REPORT_GENERAL:
        BuildSetupGeneralPage(&body);
        break;
    case SETUP_REPORT_REAGENTS:
        BuildSetupReagentPage(&body);
        break;
    default:
        break;
    }
    // The footer form is given no record, so the page numbers are formatted before it is added.
    FormatPageFooter(page, pageCount);
    AddForm(pageRect, PortraitFooterTable, nullptr);
    built->ComputeClientRect();
    built->ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    return built;
}

void PrintSetupReport::BuildSetupGeneralPage(PegRectangle* body) {
    Editor* form = AddForm(*body, SetupVersionsTable(), &versions);
    StepBody(body, form, 0, STEP_SHORT);
    FillLanguageText();
    FillPrinterText();
    static constexpr int16_t units[] = {774, 773, 772, 771};
    // Going through an unsigned byte keeps the index within 0 to 255; a value above 3 leaves slot
    // 3 empty.
    SetListText(3, units, static_cast<unsigned>(static_cast<std::uint8_t>(SetupData.Ident.Units)));
    form = AddForm(*body, SetupGeneralTable(), &SetupData);
    StepBody(body, form, 0, STEP_SHORT);
    static constexpr int16_t dateFormats[] = {606, 623, 503, 502};
    // Slot 1 held the language name for the general form and now takes the date format, so this
    // must follow that form and precede the next one.
    SetListText(1, dateFormats, SetupData.Autom.DateFormat);
    form = AddForm(*body, SetupAutomTable(), &SetupData.Autom);
    StepBody(body, form, 0, STEP_SHORT);
    form = AddForm(*body, SetupIdentTable(), &SetupData.Ident);
    StepBody(body, form, 0, STEP_SHORT);
    form = AddForm(*body, SetupStorageTable(), &SetupData);
    StepBody(body, form, 0, STEP_SHORT);
    static constexpr int16_t papers[] = {670, 671, 672, 673};
    SetListText(1, papers, SetupData.Printer.PaperSize);
    form = AddForm(*body, SetupPrinterTable(), &SetupData.Printer);
    FillSerialTexts();
    StepBody(body, form, 0, STEP_SHORT);
    form = AddForm(*body, SetupTransmitTable(), &SetupData.Connex);
    // Replaces the serial format in slot 1 with the network protocol, after the transmission form
    // has been added and before the network form needs it.
    FillNetworkTexts();
    StepBody(body, form, 0, STEP_SHORT);
    AddForm(*body, SetupNetworkTable(), &SetupData.Connex);
}

void PrintSetupReport::BuildSetupTypePage(std::int32_t type, PegRectangle* body) {
    // Guards the profile and name arrays. A direct call with a bad type adds no form to the page.
    if (!IsBloodType(type)) return;
    TypeProfile& profile = SetupData.TypeProfiles[type];
    const TypeName& name = SetupData.TypeNames[type];
    // The name may fill all ten characters; its own terminator word ends it.
    CopyText(SetupPrintTexts[0], std::size(name.Name) + 1, name.Name);
    Editor* form = AddForm(*body, TypeLimitsTable(), &profile);
    StepBody(body, form, LIMITS_GAP, STEP_SHORT);
    form = AddForm(*body, TypeAlarmsTable(), &profile);
    StepBody(body, form, 0, STEP_LONG);
    form = AddForm(*body, TypeThresholdsTable(), &profile);
    // The adjustment form would otherwise share the thresholds' window and blank its RBC group.
    StepBody(body, form, 0, STEP_LONG);
    // These values belong to the whole setup and not to the profile, so the page of each blood
    // type shows the same ones.
    form = AddForm(*body, ProdAdjustTable(), SetupData.LatexValues);
    StepBody(body, form, 0, STEP_LONG);
    form = AddForm(*body, TypeCorrectionTable(), &profile);
    StepBody(body, form, 0, STEP_SHORT);
    // The block still holds the previous type's values until this call, so it must come before the
    // technician form.
    FillCountingBlock(profile.Counting);
    AddForm(*body, TechnicianTable(), &SetupPrintCounting);
}

void PrintSetupReport::BuildSetupReagentPage(PegRectangle* body) {
    Editor* form = AddForm(*body, ReagentsTable(), SetupData.Reagents);
    StepBody(body, form, 0, STEP_LONG);
    AddForm(*body, CycleCountersTable(), &Instrument);
}

// Must run before a setup printout is requested; until then the lookup finds no factory for this
// kind.
void RegisterSetupReport() { RegisterReportFactory(REPORT_SETUP, MakeSetupReport); }
