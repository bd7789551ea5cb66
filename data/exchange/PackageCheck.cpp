#include "data/exchange/PackageCheck.h"

#include <cstring>
#include <string>

#include "data/Globals.h"
#include "data/InstrumentState.h"

namespace {

constexpr const char* TARGET_MODEL = "K18";
constexpr const char* SOFTWARE_VERSION = "2.0.3";
constexpr std::size_t VERSION_COMPARED = 8;

// The text up to its length or its first zero, whichever comes first.
std::string Bounded(const char* text, std::size_t length) {
    if (text == nullptr) return {};
    std::size_t n = 0;
    while (n < length && text[n] != '\0') ++n;
    return std::string(text, n);
}

// The word after the first occurrence of the key and one separator, at most max characters;
// false when the key is missing.
bool WordAfter(const std::string& text, const char* key, std::size_t max, std::string& word) {
    std::size_t at = text.find(key);
    if (at == std::string::npos) return false;
    std::size_t p = at + std::strlen(key) + 1;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
    word.clear();
    while (p < text.size() && word.size() < max && text[p] != ' ' && text[p] != '\t' && text[p] != '\r' &&
           text[p] != '\n') {
        word += text[p++];
    }
    return true;
}

}  // namespace

int CheckApplicationPackage(const char* text, std::size_t length) {
    std::string t = Bounded(text, length);
    if (t.find("DEF_APPLI") == std::string::npos) return 0;
    std::string target, version, release;
    if (!WordAfter(t, "TGT", 7, target) || target != TARGET_MODEL) return 0;
    // Without a version the package cannot be compared, so it is not installed.
    if (!WordAfter(t, "VER", 7, version) || version.empty()) return 0;
    if (UserLevel != USER_LEVEL_TEC && std::strncmp(version.c_str(), SOFTWARE_VERSION, VERSION_COMPARED) < 0) {
        return 0;
    }
    WordAfter(t, "REL", 3, release);
    return 1;
}

int CheckDriverPackage(const char* text, std::size_t length) {
    std::string t = Bounded(text, length);
    if (t.find("DEF_DRV") == std::string::npos) return 0;
    std::string target, version;
    if (!WordAfter(t, "TGT", 7, target) || target != TARGET_MODEL) return 0;
    WordAfter(t, "VER", 7, version);
    return 1;
}
