#pragma once
// Installs the analysis and record printouts in the print job; called once by the start-up.
void RegisterAnalysisReports();
