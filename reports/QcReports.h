#pragma once
// Installs the quality-control and Levey-Jennings printouts in the print job; called once by the
// start-up.
void RegisterQcReports();
