#pragma once
// The setup printout: the general settings, the reagents and cycle counters and the blood
// types, read from the live configuration when each page is built, on portrait pages.

#include <cstdint>

#include "reports/PrintReport.h"
#include "reports/SetupReportTables.h"

class Editor;

// What a setup printout holds, by the low byte of the request's first-index word.
enum SetupReportMode : std::int8_t {
    SETUP_REPORT_ALL = 0,       // General settings, reagents and counters, blood type 0.
    SETUP_REPORT_TYPES = 1,     // One blood type, or all twenty for type -1.
    SETUP_REPORT_GENERAL = 2,   // The general settings page, twice.
    SETUP_REPORT_REAGENTS = 4,  // The reagents and counters page.
};

inline constexpr std::int32_t SETUP_ALL_TYPES = -1;

class PrintSetupReport : public PrintReport {
public:
    PrintSetupReport(const ReportRequest& request, std::int8_t mode, std::int32_t type);
    ~PrintSetupReport() override;

    std::uint32_t GetPageCount() override;
    // Null for a page outside 1 to the page count.
    PegWindow* BuildPage(std::uint32_t page) override;

    // Add the forms of one page to the page window, from the body rectangle down.
    void BuildSetupGeneralPage(PegRectangle* body);
    void BuildSetupTypePage(std::int32_t type, PegRectangle* body);
    void BuildSetupReagentPage(PegRectangle* body);

    const SetupVersionTexts& VersionTexts() const { return versions; }
    const Editor* HeaderForm() const { return headerForm; }

private:
    // Adds a form over the body rectangle (or its table's own rectangle) to the page.
    Editor* AddForm(const PegRectangle& body, FieldDescriptor* table, void* record);

    std::int8_t mode;
    SetupVersionTexts versions{};
    std::uint32_t pageCount = 0;
    std::int32_t requestedType;
    std::int32_t nextType = 0;
    Editor* headerForm = nullptr;
};
