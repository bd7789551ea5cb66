/*
 * Turns a seed into script lines for the headless runner. Head comes first and spends none of the
 * event budget: it sets the clock and presets, logs in and walks to the target the constructor
 * picked. Next then gives one event or gesture per call, by a weighted draw, until the budget is
 * gone. Tap reads the live window tree, so the lines already returned must have run before Next is
 * called again. The random choices share state_, so one extra draw changes the script after it.
 */
#include "tests/monkey/MonkeyScript.h"

#include <algorithm>
#include <vector>

#include "host/ScriptRunner.h"
#include "kit/PegButton.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "ids/ProgramIds.h"

namespace {

// Pieces of typed text: every alphabet of the catalogue and beyond it, emoji (outside the basic
// plane, which the window program drops), format and bidirectional characters, separators the
// exchange files use, and long runs.
const char* const TextPieces[] = {
    "A",
    "Zz",
    "0123456789",
    "MARIE CURIE",
    "\xC3\xA9\xC3\xA8\xC3\xA7\xC3\xA0\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F\xC3\xB1",  // éèçàÄÖÜßñ
    "\xD0\x96\xD0\xAF\xD0\xA9\xD1\x84\xD1\x8B\xD0\xB2",                          // ЖЯЩфыв
    "\xCE\xA9\xCE\xA3\xCE\xBB\xCE\xBC",                                          // ΩΣλμ
    "\xE4\xB8\xAD\xE6\x96\x87\xE8\xA1\x80\xE6\xB6\xB2",                          // 中文血液
    "\xE3\x82\xAB\xE3\x82\xBF\xE3\x81\xB2\xE3\x82\x89",                          // カタひら
    "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4",                                      // 한국어
    "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9",                  // العربية
    "\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA",                                  // עברית
    "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2",                          // ภาษา
    "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80",  // हिन्दी
    "\xF0\x9F\x98\x80",                                                          // 😀
    "\xF0\x9F\xA7\xAA\xF0\x9F\xA9\xB8",                                          // 🧪🩸
    "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",                                          // 👍🏽
    "\xE2\x80\x8B\xE2\x80\x8C\xE2\x80\x8D",                                      // zero-width characters
    "\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\xAE\xE2\x80\xAA",                          // direction marks
    "\xEF\xBB\xBF\xC2\xAD\xE2\x81\xA0",                                          // BOM, soft hyphen, joiner
    "\xEF\xBF\xBD\xEF\xBF\xBC",                                                  // replacement, object
    "\xC2\xB5\xC2\xB0\xC2\xB1\xC3\x97\xC3\xB7\xE2\x82\xAC\xC2\xA3",              // µ°±×÷€£
    ";;;",
    "CRC;123",
    " \t ",
    "\\r\\n\\\\",
    "%s%n%d",
    "..//..\\",
    "#",
};

// Walks the visible tree below root with a stack. The root itself is not listed, and the order
// matters because Tap picks by index.
std::vector<const PegThing*> Controls(const PegThing* root) {
    std::vector<const PegThing*> found;
    std::vector<const PegThing*> open = {root};
    while (!open.empty()) {
        const PegThing* thing = open.back();
        open.pop_back();
        for (const PegThing* child : thing->Children()) {
            // A hidden child is dropped with its whole subtree, as it is never pushed.
            if (!child->IsVisible()) continue;
            const PegRectangle& r = child->Rect();
            // A childless thing counts unless it is about as large as the screen: spans of 239 by
            // 319 leave it out, while a strip 239 wide and 20 high passes on its height. Buttons
            // count at whatever size.
            const bool small = r.right - r.left < 230 || r.bottom - r.top < 300;
            if (dynamic_cast<const PegButton*>(child) != nullptr || (child->Children().empty() && small))
                found.push_back(child);
            open.push_back(child);
        }
    }
    return found;
}

}  // namespace

// The odd factor spreads neighbouring seeds apart in state_ and keeps different seeds different.
// The target is the plain seed modulo the table size, so seeds 0, 1 and 2 take the first three
// rows.
MonkeyScript::MonkeyScript(std::uint64_t seed, long events) : state_(seed * 0x9E3779B97F4A7C15ull + 1), left_(events) {
    const std::vector<MonkeyTarget>& targets = MonkeyTargets();
    target_ = &targets[seed % targets.size()];
}

std::uint64_t MonkeyScript::Draw() {
    // splitmix64: the same seed gives the same script on every machine.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Returns whole lines with their newlines, or nothing. Of 100 draws, 35 give no password, 25
// BIOLOGIST, 12 TECHNICIAN, 10 SERVICE, 6 BIOLOGIST followed by a typed 0, 6 a number and 6 a
// random text.
std::string MonkeyScript::Password() {
    // The codes by name: the runner types them from the settings, so no script holds them.
    const long r = Below(100);
    if (r < 35) return "";
    if (r < 60) return "type-code BIOLOGIST\n";
    if (r < 72) return "type-code TECHNICIAN\n";
    if (r < 82) return "type-code SERVICE\n";
    if (r < 88) return "type-code BIOLOGIST\ntype 0\n";
    if (r < 94) return "type " + std::to_string(Below(100000)) + "\n";
    return "type " + Text() + "\n";
}

std::string MonkeyScript::Head() {
    char clock[64];
    // Days stop at 28 so that the date exists in February too.
    std::snprintf(clock, sizeof clock, "clock %04ld-%02ld-%02ld %02ld:%02ld\n", Between(2000, 2037), Between(1, 12),
                  Between(1, 28), Between(0, 23), Between(0, 59));
    std::string head = clock;
    const long language = Below(10) < 7 ? Below(14) : Below(10) < 7 ? Between(14, 40) : 255;
    head += "set LANGUAGE " + std::to_string(language) + "\n";
    const struct {
        const char* name;
        long high;
    } presets[] = {{"PRINTER", 3}, {"PAPER_SIZE", 3},       {"UNITS", 3},    {"DATE_FORMAT", 3},
                   {"AM_PM", 1},   {"REAGENT_CHECKING", 1}, {"COM_MODE", 3}, {"REAL_TIME_SAVE", 1}};
    for (const auto& preset : presets) {
        if (Below(3) == 0)
            head += std::string("set ") + preset.name + " " + std::to_string(Below(preset.high + 1)) + "\n";
    }
    head += "tick 40\n";
    // A null road ends the head on the login screen. An empty one logs in but adds no road line,
    // since the main menu is already the target.
    if (target_->road != nullptr) {
        head += "tap 120 47\n";
        head += Password();
        head += "tap 188 77\ntick 2\n";
        if (*target_->road != '\0') head += std::string(target_->road) + "\n";
    }
    return head;
}

std::string MonkeyScript::Tap() {
    PegPresentationManager* manager = PegThing::Presentation();
    std::vector<const PegThing*> controls;
    if (manager != nullptr) controls = Controls(Below(10) < 7 && manager->First() ? manager->First() : manager);
    const long r = Below(100);
    int x = 0, y = 0;
    // The part of a control on the screen, which the print preview makes larger than 240 x 320.
    const PegScreen* screen = PegThing::Screen();
    const int width = screen != nullptr ? screen->Width() : 240;
    const int height = screen != nullptr ? screen->Height() : 320;
    const PegRectangle* rect = nullptr;
    // Below divides by its argument, so an empty list must not reach it.
    if (!controls.empty())
        rect = &controls[static_cast<std::size_t>(Below(static_cast<long>(controls.size())))]->Rect();
    // Clips the control to the screen. Without a control, right and bottom are -1, less than left
    // and top, so the test below fails. A control wholly outside fails too, for example left 250
    // against right 239.
    const int left = rect != nullptr ? std::max<int>(rect->left, 0) : 0;
    const int right = rect != nullptr ? std::min<int>(rect->right, width - 1) : -1;
    const int top = rect != nullptr ? std::max<int>(rect->top, 0) : 0;
    const int bottom = rect != nullptr ? std::min<int>(rect->bottom, height - 1) : -1;
    // When r is under 65 but nothing can be hit, the next branch takes over and the tap lands in
    // the bar's band.
    if (r < 65 && left <= right && top <= bottom) {
        x = static_cast<int>(Between(left, right));
        y = static_cast<int>(Between(top, bottom));
    } else if (r < 85) {
        // The navigation bar's band: clock, TOOLS, PREVIOUS SCREEN, MENU.
        x = static_cast<int>(Below(240));
        y = static_cast<int>(Below(31));
    } else {
        x = static_cast<int>(Between(-20, 260));
        y = static_cast<int>(Between(-20, 340));
    }
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::string MonkeyScript::Drag() {
    long x = Below(240), y = Below(320);
    std::string lines = "down " + std::to_string(x) + " " + std::to_string(y) + "\n";
    for (long moves = Between(1, 6); moves > 0; --moves) {
        x = std::clamp(x + Between(-60, 60), -10L, 250L);
        y = std::clamp(y + Between(-60, 60), -10L, 330L);
        lines += "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        // Next has already paid for the press, so a drag of four moves spends five events. This
        // can take left_ below zero, which is why Next tests for zero or less.
        --left_;
    }
    return lines + "up " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::string MonkeyScript::Text() {
    std::string text;
    const long pieces = Below(8) == 0 ? Between(10, 40) : Between(1, 3);
    constexpr long count = sizeof TextPieces / sizeof TextPieces[0];
    for (long i = 0; i < pieces; ++i) text += TextPieces[Below(count)];
    // A type line needs a text; a lone blank or tab run stands for itself after a letter.
    return text.find_first_not_of(" \t") == std::string::npos ? "x" + text : text;
}

void MonkeyScript::NoteWindows() {
    PegPresentationManager* manager = PegThing::Presentation();
    if (manager == nullptr) return;
    if (const PegThing* top = manager->First()) reached_.insert(top->Id());
    if (const PegThing* bar = manager->FindWindowById(WID_NAVIG); bar != nullptr && bar->First() != nullptr)
        reached_.insert(bar->First()->Id());
}

// Of 1000 draws, 480 tap, 60 drag, 20 give rdown or rup, 140 a key, 120 a text or password and 180
// a pause.
std::string MonkeyScript::Next() {
    // Done before the budget check, so the call that returns the empty string still records where
    // the last event led.
    NoteWindows();
    if (left_ <= 0) return "";
    --left_;
    static const std::vector<std::string> keys = ScriptKeyNames();
    const long r = Below(1000);
    if (r < 480) return Tap();
    if (r < 540) return Drag();
    if (r < 560)
        return Below(2) ? "rdown " + std::to_string(Below(240)) + " " + std::to_string(Below(320)) + "\n"
                        : "rup " + std::to_string(Below(240)) + " " + std::to_string(Below(320)) + "\n";
    if (r < 700) {
        const std::string& key = keys[static_cast<std::size_t>(Below(static_cast<long>(keys.size())))];
        // Print Screen opens a box over whatever is shown; now and then, not at every turn.
        if (key == "PRINTSCREEN" && Below(4) != 0) return "key ENTER\n";
        // One draw in ten presses without releasing and one releases without pressing, so a key
        // can stay down across later events.
        const long how = Below(10);
        if (how == 0) return "keydown " + key + "\n";
        if (how == 1) return "keyup " + key + "\n";
        return "key " + key + "\n";
    }
    if (r < 820) {
        // Password may come back empty; a random text is then typed instead, so this branch still
        // yields a line.
        const std::string password = Below(6) == 0 ? Password() : std::string();
        return password.empty() ? "type " + Text() + "\n" : password;
    }
    return "tick " + std::to_string(Below(10) == 0 ? Between(20, 200) : Between(1, 10)) + "\n";
}
