// Build step: checks the message catalogue files and writes the C++ source of the
// compiled tables. Usage: korvex_textgen <output.cpp> <00_english.txt> ... <14_spare.txt>
#include "tools/textgen/TextCatalogueFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Tables are numbered 0 to 14, and main takes exactly one file argument for each.
constexpr int LanguageCount = 15;

// Binary mode keeps the bytes as they are on disk. An empty file counts as read and gives empty
// contents, because only the state of the input stream is tested.
bool ReadWhole(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    return !in.bad();
}

// Returns the exit status, so main can report and stop in one statement.
int Fail(const std::string& message) {
    std::cerr << "korvex_textgen: error: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The program name and the output path make up the other two arguments, so 17 in all.
    if (argc != LanguageCount + 2)
        return Fail("expected the output file and " + std::to_string(LanguageCount) + " catalogue files");
    const std::string output = argv[1];
    std::vector<textgen::CatalogueFile> tables;
    std::vector<std::string> names;
    for (int t = 0; t < LanguageCount; ++t) {
        const std::string path = argv[t + 2];
        // The table's index is the file's number, so a misordered list cannot swap languages.
        const std::string base = std::filesystem::path(path).filename().string();
        // Room for two digits, the underscore and the terminating null; table 3 gives "03_".
        char prefix[4];
        std::snprintf(prefix, sizeof prefix, "%02d_", t);
        if (base.compare(0, 3, prefix) != 0)
            return Fail(path + ": table " + std::to_string(t) + " must be a file named " + prefix + "<language>.txt");
        std::string contents;
        if (!ReadWhole(path, contents)) return Fail(path + ": cannot be read");
        textgen::CatalogueFile file = textgen::ParseCatalogue(path, contents);
        if (!file.error.empty()) return Fail(file.error);
        tables.push_back(std::move(file));
        names.push_back(base);
    }
    // Must come before ResolveSameAs, which could fill table 0 with the entries of another
    // language.
    if (!tables[0].sameAs.empty()) return Fail(std::string(argv[2]) + ": the English table lists its own texts");
    std::string sameAsError;
    if (!textgen::ResolveSameAs(tables, names, sameAsError)) return Fail(sameAsError);
    const auto& english = tables[0].entries;
    for (int id = 0; id < textgen::MessageCount; ++id) {
        // An entry's index must equal its id. If id 5 is absent, index 5 holds a later id and the
        // message names 5. The size test comes first to keep the index in range.
        if (static_cast<int>(english.size()) <= id || english[static_cast<std::size_t>(id)].id != id)
            return Fail(std::string(argv[2]) + ": id " + std::to_string(id) +
                        " is missing (the English table holds every id)");
    }
    const std::string source = textgen::EmitCatalogueSource(tables);
    // Written aside and renamed, so an interrupted build never leaves half a table.
    const std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << source;
        // Closing flushes the buffer, so a late write error still shows in the test below.
        out.close();
        if (!out) return Fail(temporary + ": cannot be written");
    }
    std::error_code error;
    std::filesystem::rename(temporary, output, error);
    if (error) return Fail(output + ": cannot be written (" + error.message() + ")");
    return 0;
}
