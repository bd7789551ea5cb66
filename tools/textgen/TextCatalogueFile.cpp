#include "tools/textgen/TextCatalogueFile.h"

#include <cstddef>

namespace textgen {

namespace {

std::string Located(const std::string& name, int line, const std::string& what) {
    return name + ":" + std::to_string(line) + ": " + what;
}

// Undoes the escapes of the file format; anything else after a backslash is a
// mistake in the file, never a character.
bool Unescape(const std::string& raw, std::string& out, std::string& what) {
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '\\') {
            if (i + 1 == raw.size()) {
                what = "backslash at the end of the text (write \\\\ for a backslash)";
                return false;
            }
            char next = raw[++i];
            if (next == 'r') out += '\r';
            else if (next == 'n') out += '\n';
            else if (next == '\\') out += '\\';
            else {
                what = std::string("unknown escape \\") + next + " (only \\r, \\n and \\\\ are escapes)";
                return false;
            }
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            what = "control character " + std::to_string(static_cast<unsigned char>(c)) + " in the text";
            return false;
        } else {
            out += c;
        }
    }
    return true;
}

bool ParseId(const std::string& field, int& id) {
    if (field.empty() || field.size() > 4) return false;
    id = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return false;
        id = id * 10 + (c - '0');
    }
    return true;
}

}  // namespace

bool AppendUtf8AsUtf16(const std::string& utf8, std::u16string& out) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
        unsigned char lead = byte(i);
        uint32_t cp = 0;
        std::size_t length = 0;
        uint32_t least = 0;
        if (lead < 0x80) {
            cp = lead;
            length = 1;
        } else if ((lead & 0xe0) == 0xc0) {
            cp = lead & 0x1f;
            length = 2;
            least = 0x80;
        } else if ((lead & 0xf0) == 0xe0) {
            cp = lead & 0x0f;
            length = 3;
            least = 0x800;
        } else if ((lead & 0xf8) == 0xf0) {
            cp = lead & 0x07;
            length = 4;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + length > utf8.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (byte(i + k) & 0x3f);
        }
        if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xd800 + (cp >> 10));
            out += static_cast<char16_t>(0xdc00 + (cp & 0x3ff));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += length;
    }
    return true;
}

CatalogueFile ParseCatalogue(const std::string& name, const std::string& contents) {
    CatalogueFile file;
    std::size_t start = 0;
    // A byte-order mark is tolerated: some editors write one into UTF-8 files.
    if (contents.compare(0, 3, "\xef\xbb\xbf") == 0) start = 3;
    int lineNumber = 0;
    int lastId = -1;
    while (start < contents.size()) {
        std::size_t end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        std::string line = contents.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Files saved with CR LF line ends keep working; a carriage return inside a
        // text is always written as the escape.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!file.sameAs.empty()) {
            file.error = Located(name, lineNumber, "a table that is \"@same-as\" another lists nothing else");
            return file;
        }
        if (line[0] == '@') {
            const std::string directive = "@same-as ";
            if (line.compare(0, directive.size(), directive) != 0 || line.size() == directive.size()) {
                file.error = Located(name, lineNumber, "unknown directive (only \"@same-as <file>\" is one)");
                return file;
            }
            if (!file.entries.empty()) {
                file.error = Located(name, lineNumber, "a table that is \"@same-as\" another lists nothing else");
                return file;
            }
            file.sameAs = line.substr(directive.size());
            continue;
        }
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            file.error = Located(name, lineNumber, "no TAB between the id and the text");
            return file;
        }
        int id = 0;
        if (!ParseId(line.substr(0, tab), id)) {
            file.error = Located(name, lineNumber, "the id \"" + line.substr(0, tab) + "\" is not a number");
            return file;
        }
        if (id >= MessageCount) {
            file.error = Located(name, lineNumber,
                                 "id " + std::to_string(id) + " is outside 0 to " + std::to_string(MessageCount - 1));
            return file;
        }
        if (id == lastId) {
            file.error = Located(name, lineNumber, "id " + std::to_string(id) + " is listed twice");
            return file;
        }
        if (id < lastId) {
            file.error =
                Located(name, lineNumber,
                        "id " + std::to_string(id) + " follows id " + std::to_string(lastId) + " (ids must ascend)");
            return file;
        }
        std::string raw;
        std::string what;
        if (!Unescape(line.substr(tab + 1), raw, what)) {
            file.error = Located(name, lineNumber, what);
            return file;
        }
        CatalogueEntry entry{id, {}, lineNumber};
        if (!AppendUtf8AsUtf16(raw, entry.text)) {
            file.error = Located(name, lineNumber, "the text is not valid UTF-8");
            return file;
        }
        if (entry.text.size() > static_cast<std::size_t>(MaxTextLength)) {
            file.error = Located(name, lineNumber,
                                 "the text has " + std::to_string(entry.text.size()) +
                                     " UTF-16 characters, more than " + std::to_string(MaxTextLength));
            return file;
        }
        file.entries.push_back(std::move(entry));
        lastId = id;
    }
    return file;
}

bool ResolveSameAs(std::vector<CatalogueFile>& tables, const std::vector<std::string>& names, std::string& error) {
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (tables[t].sameAs.empty()) continue;
        std::size_t other = 0;
        while (other < names.size() && names[other] != tables[t].sameAs) ++other;
        if (other == names.size() || other == t) {
            error = names[t] + ": \"@same-as " + tables[t].sameAs + "\" names no other catalogue file";
            return false;
        }
        if (!tables[other].sameAs.empty()) {
            error =
                names[t] + ": \"@same-as " + tables[t].sameAs + "\" names a file that is itself \"@same-as\" another";
            return false;
        }
        tables[t].entries = tables[other].entries;
    }
    return true;
}

std::string EmitCatalogueSource(const std::vector<CatalogueFile>& tables) {
    std::string out;
    out += "// Made by korvex_textgen from the catalogue files in texts/. Do not edit.\n";
    out += "#include \"texts/TextCatalogue.h\"\n\n";
    const std::size_t tableCount = tables.size();
    // Each table's own texts, English first, one after another: the other tables take the
    // English text where they have none of their own, so it is written once.
    std::vector<std::vector<std::size_t>> offsets(tableCount, std::vector<std::size_t>(MessageCount, 0));
    out += "const char16_t CataloguePool[] = {";
    std::size_t at = 0;
    for (std::size_t t = 0; t < tableCount; ++t) {
        if (t > 0) offsets[t] = offsets[0];
        for (const CatalogueEntry& entry : tables[t].entries) {
            offsets[t][static_cast<std::size_t>(entry.id)] = at;
            for (std::size_t k = 0; k <= entry.text.size(); ++k, ++at) {
                char16_t c = k < entry.text.size() ? entry.text[k] : u'\0';
                if (at % 16 == 0) out += "\n    ";
                out += std::to_string(static_cast<unsigned>(c));
                out += ",";
            }
        }
    }
    if (at == 0) out += "0";
    out += "\n};\n\n";
    out += "const uint32_t CatalogueOffsets[LanguageCount][MessageCount] = {\n";
    for (std::size_t t = 0; t < tableCount; ++t) {
        out += "    { // table " + std::to_string(t);
        for (int id = 0; id < MessageCount; ++id) {
            if (id % 16 == 0) out += "\n        ";
            out += std::to_string(offsets[t][static_cast<std::size_t>(id)]);
            out += ",";
        }
        out += "\n    },\n";
    }
    out += "};\n";
    return out;
}

}  // namespace textgen
