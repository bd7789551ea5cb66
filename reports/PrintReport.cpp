/*
 * Copies the request and fixes the page rectangle from the report kind and the printer type at
 * construction.
 */
#include "reports/PrintReport.h"

PrintReport::PrintReport(const ReportRequest& source)
    : PegWindow(FF_NONE), kind(static_cast<std::uint8_t>(source.kind & 0xFF)), request(source) {
    PageFormat format = PageFormatFor(kind, CurrentPrinterType());
    pageRect = PegRectangle(0, 0, format.width, format.height);
}

PrintReport::~PrintReport() = default;
