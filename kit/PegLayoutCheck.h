#pragma once
// The layout check: draws a window tree whole, watching every text it draws, and lists what an
// operator could not read: ink that leaves its control, ink that crosses another text's ink, a text
// cut by what is drawn over it, and characters its font cannot draw.

#include <cstdint>
#include <string>
#include <vector>

class PegThing;

struct PegLayoutFinding {
    std::string window;   // the class of the innermost window that holds the text
    std::string text;     // the text as its thing holds it (UTF-8, "\r" for a line break)
    std::string problem;  // what is wrong with it, in a few words
    // "WINDOW | TEXT | PROBLEM", as the accepted-findings file names it after its source.
    std::string Line() const;
    bool operator==(const PegLayoutFinding&) const = default;
};

// Draws the tree and lists its findings, each once, in drawing order. The presentation manager or
// a shown window is drawn on the screen, whose frame is put back afterwards; a tree that is not
// shown (a printout page) is drawn into an off-screen bitmap of its size, as the print job does.
// A window laid over another may hide its texts, in whole or in part; only the texts of the
// windows with an id in keptInSight (a bar that stays in sight over everything) may not be cut.
std::vector<PegLayoutFinding> PegCheckLayout(PegThing* root, const std::vector<uint16_t>& keptInSight = {});

// The class name of a thing, as the findings and the window dump name it.
std::string PegClassName(const PegThing& thing);

// The findings an accepted-findings file lists: one a line,
//   SOURCE | WINDOW | TEXT | PROBLEM | WHY
// (SOURCE the scenario or the printout test; "#" starts a comment line). A source's findings fail
// unless a line of that source accepts them, and a line that no finding of its source matched
// fails as well: the finding it accepted is gone, and so must the line.
class PegAcceptedFindings {
public:
    // False, with a message naming the line, when the file cannot be read or a line is malformed.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, const std::string& name, std::string& error);
    // The findings of the source that no line accepts; the lines that accept one are marked used.
    std::vector<PegLayoutFinding> Unaccepted(const std::string& source, const std::vector<PegLayoutFinding>& findings);
    // The lines of the source (whole, as written) that accepted nothing so far.
    std::vector<std::string> Unused(const std::string& source) const;

private:
    struct Entry {
        std::string source;
        PegLayoutFinding finding;
        std::string line;
        bool used = false;
    };
    std::vector<Entry> entries_;
};
