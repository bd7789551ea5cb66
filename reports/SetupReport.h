#pragma once
// Installs the setup printout (kind 11) in the print job; called once by the start-up.
void RegisterSetupReport();
