// korvex18-script [--capture-dir DIR] [--layout ACCEPTED] [--references DIR | --write-references DIR]
// SCRIPT: the whole program driven by a script.

#include <iostream>
#include <string>

#include "host/ScriptRunner.h"

// Options and the script name may come in either order. An option that lacks its value, an unknown
// option, a second script name or a references option after a folder has been set ends in the
// usage message and exit status 2.
int main(int argc, char** argv) {
    ScriptFileOptions options;
    std::string script;
    bool usage = false;
    for (int i = 1; i < argc && !usage; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--capture-dir" && hasValue) {
            // The word after an option is taken as its value whatever it looks like, even if it
            // starts with a dash.
            options.captureFolder = argv[++i];
        } else if (arg == "--layout" && hasValue) {
            options.acceptedFindings = argv[++i];
        } else if ((arg == "--references" || arg == "--write-references") && hasValue && options.references.empty()) {
            options.references = argv[++i];
            options.writeReferences = arg == "--write-references";
        } else if (script.empty() && !arg.empty() && arg[0] != '-') {
            script = arg;
        } else {
            usage = true;
        }
    }
    if (script.empty() || usage) {
        std::cerr << "usage: korvex18-script [--capture-dir DIR] [--layout ACCEPTED-FINDINGS] "
                     "[--references DIR | --write-references DIR] SCRIPT\n";
        return 2;
    }
    // From here the exit status is that of the run.
    return RunScriptFile(script, options, std::cout, std::cerr);
}
