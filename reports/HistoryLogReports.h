#pragma once
// Installs the history printout and the two log printouts in the print job; called once by the
// start-up.
void RegisterHistoryAndLogReports();
