/*
 * Saves the screen as a bitmap file and reports the outcome in a modal box. The picture is built
 * first, then the front window's id leads to a name, the name becomes a file stem, and the host
 * writes the bytes. Window names and the folder both follow the current language, so a language
 * change moves later captures elsewhere. The one shared state is a flag, set while a box runs,
 * that turns away nested captures.
 */
#include "shell/ScreenCapture.h"

#include <vector>

#include "kit/PegBitmapFile.h"
#include "kit/PegHost.h"
#include "kit/PegMessageWindow.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegWideText.h"
#include "ids/ProgramIds.h"
#include "texts/Languages.h"

namespace {
// The window's name in the current language; null when it has none.
const char16_t* WindowName(uint16_t id) {
    // A negative text id means the window has no name. An empty text is turned into null as well,
    // so callers need to test only for null.
    int16_t textId = WindowNameId(id);
    const char16_t* text = textId < 0 ? nullptr : TextById(textId);
    return text && *text ? text : nullptr;
}

bool IsUnsafeCharacter(char16_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == u'/' || c == u'\\';
}

bool captureBoxOpen = false;

void ShowCaptureBox(const char16_t* title, const std::u16string& text) {
    // The destructor clears the flag on every way out of the function, also by an exception; a
    // flag left set would refuse all later captures.
    struct Open {
        Open() { captureBoxOpen = true; }
        ~Open() { captureBoxOpen = false; }
    } open;
    auto* box = new PegMessageWindow(title, text.c_str(), MW_OK | FF_THICK);
    box->RunModal();
}

// Writes the picture into the language folder, making the folder when it is missing.
CaptureOutcome WriteCapture(const std::vector<uint8_t>& image, const std::string& fileName) {
    PegHost* host = KitHost();
    if (!host) return CaptureOutcome::NotWritten;
    const std::string folder = CaptureFolder();
    const std::string path = folder + "/" + fileName;
    PegWriteResult result = host->WriteFile(path, image.data(), image.size());
    // Only a missing folder earns a second attempt; any other failure is final.
    if (result == PegWriteResult::NoFolder) {
        if (!host->CreateFolder(folder)) return CaptureOutcome::NotWritten;
        result = host->WriteFile(path, image.data(), image.size());
    }
    // The box reports a capture only once the whole file is in place.
    return result == PegWriteResult::Written ? CaptureOutcome::Written : CaptureOutcome::NotWritten;
}
}  // namespace

std::optional<std::u16string> CaptureWindowName(const PegPresentationManager& manager) {
    const PegThing* top = manager.First();
    if (!top || top->Id() < WID_FIRST) return std::nullopt;
    const uint16_t id = top->Id();

    // The current screen is the navigation bar's front child.
    const PegThing* bar = manager.FindWindowById(WID_NAVIG);
    const PegThing* sub = bar ? bar->First() : nullptr;
    // Looked up before the front window's kind is known, because the bar, the pop-ups and the
    // print preview all use it.
    const char16_t* subName = sub && sub->Id() >= WID_FIRST ? WindowName(sub->Id()) : nullptr;

    if (id == WID_NAVIG) {
        if (!subName) return std::nullopt;
        return std::u16string(subName);
    }
    if (id == WID_TOOLS || id == WID_PROMPT) {
        const char16_t* topName = WindowName(id);
        if (!topName || !subName) return std::nullopt;
        return std::u16string(topName) + u"_" + subName;
    }
    // Unlike the pop-ups above, the preview does without a screen name: its own name is then just
    // "PRINT_".
    if (id == WID_PRINT_PREVIEW) return u"PRINT_" + std::u16string(subName ? subName : u"");
    if (const char16_t* name = WindowName(id)) return std::u16string(name);
    return std::nullopt;
}

std::string CaptureFileStem(std::u16string_view windowName) {
    std::u16string safe(windowName);
    for (char16_t& c : safe) {
        if (IsUnsafeCharacter(c)) c = u'_';
    }
    // Characters are replaced while still UTF-16; after conversion, bytes 0x80 to 0x9F also occur
    // inside ordinary multi-byte characters.
    std::string stem = Utf16ToUtf8(safe);
    // Replacing one pair at a time leaves no ".." behind, however many dots there were.
    for (size_t at = stem.find(".."); at != std::string::npos; at = stem.find("..", at)) stem.replace(at, 2, "_");
    // For example, "A/B...C" becomes "A_B...C" above and then "A_B_.C": a single dot stays.
    return stem;
}

std::string CaptureFolder() { return "Bitmaps_" + std::to_string(CurrentLanguage); }

CaptureOutcome CaptureScreenToFile() {
    if (captureBoxOpen) return CaptureOutcome::BoxOpen;
    PegScreen* screen = PegThing::Screen();
    PegPresentationManager* manager = PegThing::Presentation();
    if (!screen || !manager) return CaptureOutcome::NoImage;
    std::string fileName;
    CaptureOutcome outcome = CaptureOutcome::NoName;
    {
        const std::vector<uint8_t> image = BuildScreenBitmapFile(*screen);
        if (image.empty()) return CaptureOutcome::NoImage;
        if (!manager->First()) return CaptureOutcome::NoWindow;
        std::optional<std::u16string> name = CaptureWindowName(*manager);
        // A missing name and an empty stem end alike: nothing is written and the outcome stays
        // NoName.
        std::string stem = name ? CaptureFileStem(*name) : std::string();
        if (!stem.empty()) {
            fileName = stem + ".bmp";
            outcome = WriteCapture(image, fileName);
        }
    }
    // The picture is released before the box opens, so that the box's modal run holds none.
    if (outcome == CaptureOutcome::NoName) ShowCaptureBox(u"Warning", u"Windows with no ID");
    if (outcome == CaptureOutcome::Written) ShowCaptureBox(u"Bitmap created", Utf8ToUtf16(fileName));
    return outcome;
}
