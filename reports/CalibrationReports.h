#pragma once
// Installs the calibration and repeatability printouts in the print job; called once by the
// start-up.
void RegisterCalibrationReports();
