#pragma once
// The program's run over a host, the same for the window program and the script runner: the
// language records, the kit's screen, queue and presentation manager, the start-up, the main
// loop until the exit, and the end of the run.

class PegHost;
class PegPresentationManager;

// Returns 0 when the run ends.
int WinMain(PegHost* host);

// The start step WinMain runs; null restores StartApplication. Tests of the hosts run a bare
// start so that they see only the windows they build.
using ApplicationStart = void (*)(PegPresentationManager* manager);
void SetApplicationStart(ApplicationStart start);
