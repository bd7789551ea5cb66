// korvex18-script [--capture-dir DIR] SCRIPT: the whole program driven by a script.

#include <iostream>
#include <string>

#include "host/ScriptRunner.h"

int main(int argc, char** argv) {
    std::string captureFolder;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--capture-dir" && i + 1 < argc) {
            captureFolder = argv[++i];
        } else if (script.empty() && !arg.empty() && arg[0] != '-') {
            script = arg;
        } else {
            script.clear();
            break;
        }
    }
    if (script.empty()) {
        std::cerr << "usage: korvex18-script [--capture-dir DIR] SCRIPT\n";
        return 2;
    }
    return RunScriptFile(script, captureFolder, std::cout, std::cerr);
}
