/*
 * Keeps one factory per report kind in a table that starts empty, with the same check before
 * storing and lookup, so that a refused kind is not used as an index.
 */
#include "reports/ReportFactory.h"

namespace {
ReportFactory Factories[REPORT_KIND_COUNT] = {};

bool IsRequestedKind(unsigned kind) {
    return kind > REPORT_NONE && kind < REPORT_KIND_COUNT && kind != REPORT_ANALYSIS_HALF && kind != REPORT_RECORD_HALF;
}
}  // namespace

ReportFactory RegisterReportFactory(ReportType kind, ReportFactory factory) {
    if (!IsRequestedKind(kind)) return nullptr;
    ReportFactory previous = Factories[kind];
    Factories[kind] = factory;
    return previous;
}

ReportFactory FindReportFactory(unsigned kind) { return IsRequestedKind(kind) ? Factories[kind] : nullptr; }
