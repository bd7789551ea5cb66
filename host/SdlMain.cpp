// korvex18: the simulator in its host window.

#include <cstdio>
#include <string>

#include "host/SdlHost.h"
#include "shell/WinMain.h"

int main() {
    std::string error;
    std::unique_ptr<SdlHost> host = SdlHost::Open(error);
    if (!host) {
        std::fprintf(stderr, "korvex18: %s\n", error.c_str());
        return 1;
    }
    // The window stays open until the main loop has returned, so nothing presents into a
    // destroyed window.
    return WinMain(host.get());
}
