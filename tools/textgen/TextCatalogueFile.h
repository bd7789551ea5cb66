#pragma once
// Reading of the message catalogue files: one file per language, UTF-8, one text
// per line as "ID<TAB>TEXT", "#" lines are comments, ids ascending. In TEXT only
// "\r" (carriage return), "\\" (backslash) and "\n" (line feed, which three silent
// backup messages end with) are escaped. A table that holds exactly the texts of
// another one says so in a single directive line "@same-as NN_<language>.txt" (the
// other file's name) and lists no texts itself.

#include <cstdint>
#include <string>
#include <vector>

namespace textgen {

inline constexpr int MessageCount = 894;
inline constexpr int MaxTextLength = 112;

struct CatalogueEntry {
    int id;
    std::u16string text;
    int line;
};

struct CatalogueFile {
    std::vector<CatalogueEntry> entries;
    std::string sameAs;  // the file named by "@same-as", empty when the file lists its texts
    std::string error;   // "file:line: what is wrong", empty when the file is sound
};

// Parses the contents of one catalogue file; name only serves the error message.
CatalogueFile ParseCatalogue(const std::string& name, const std::string& contents);

// Gives every table that is "@same-as" another the entries of that table; names[i]
// is the file name (without folder) of tables[i]. The named table must be one of
// the others and must list its own texts. Returns false with error set otherwise.
bool ResolveSameAs(std::vector<CatalogueFile>& tables, const std::vector<std::string>& names, std::string& error);

// Appends the UTF-16 form of the UTF-8 text to out. Returns false for bytes that are
// not well-formed UTF-8 (overlong forms, surrogates and code points above U+10FFFF included).
bool AppendUtf8AsUtf16(const std::string& utf8, std::u16string& out);

// The C++ source of the compiled tables. tables[0] is English and must hold every
// id; every id missing from another table takes the English text.
std::string EmitCatalogueSource(const std::vector<CatalogueFile>& tables);

}  // namespace textgen
