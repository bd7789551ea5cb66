/*
 * Draws a window tree once with a Recorder attached to the screen, then compares the recorded
 * glyph pixels with the finished frame to find texts that stray, cross, are covered or lose lines.
 * The first pass goes through the texts in drawing order, the second through the things that drew
 * them, because one thing may draw several texts. PegAcceptedFindings matches the findings with
 * the lines of a file. Unaccepted has to run before Unused, since it sets the marks that Unused
 * reads.
 */
#include "kit/PegLayoutCheck.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>
#include <typeinfo>

#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegTextThing.h"
#include "kit/PegWideText.h"
#include "kit/PegWindow.h"

namespace {

// The colour the check draws every glyph in: no drawing of the system uses it.
constexpr uint8_t INK_MARK = 200;

struct DrawnText {
    PegThing* thing;
    std::u16string text;
    PegPoint where;
    size_t drawn;  // how many things had begun to draw before it
    std::vector<PegPoint> pixels;
    std::vector<char16_t> missing;
};

struct DrawnWindow {
    const PegThing* window;
    size_t drawn;
};

// Records each text with the pixels its glyphs would set, wherever they fall.
class Recorder : public PegScreen::TextWatcher {
public:
    // begun_ works as a clock. A text keeps the count at the moment it is drawn, and a window
    // keeps the count that includes itself. A text at 3 and a window at 5 mean that the window
    // began to draw after the text.
    void ThingDrawing(PegThing* thing) override {
        ++begun_;
        // A window, or an open drop-down list hanging over its neighbours, may hide what lies below.
        if (dynamic_cast<const PegWindow*>(thing) || thing->ExtendsOutsideParent()) windows.push_back({thing, begun_});
    }
    // The returned colour is what PegCheckLayout later looks for in the frame: where a recorded
    // pixel inside the allowed area no longer holds it, the ink did not stay visible.
    uint8_t TextDrawn(PegThing* thing, PegPoint where, const char16_t* text, int count, const PegColorRecord&,
                      const PegFontRecord* font) override {
        DrawnText drawn{thing, {}, where, begun_, {}, {}};
        int x = where.x;
        // A negative count means the text runs to its terminating zero; otherwise it ends at count
        // characters or at a zero, whichever comes first.
        for (int i = 0; (count < 0 || i < count) && text[i]; ++i) {
            const char16_t c = text[i];
            drawn.text += c;
            const PegFontRecord* page = PegScreen::PageFor(font, c);
            const int index = page ? c - page->first : 0;
            // The offsets are the starting columns of the glyphs, so neighbours 40 and 46 give a
            // width of 6. The table needs one entry beyond the last character for this.
            const int width = page && page->offsets ? page->offsets[index + 1] - page->offsets[index] : 0;
            if (width <= 0 || !page->rows) {
                // Control characters without a glyph are passed over; other characters are noted
                // as missing. Neither moves x.
                if (c >= 0x20) drawn.missing.push_back(c);
                continue;
            }
            const int start = page->offsets[index];
            // Pages are lined up on a common baseline: a page with ascent 9 in a font with ascent
            // 12 starts 3 rows lower. A page with a larger ascent still starts at where.y.
            const int top = where.y + std::max(0, font->ascent - page->ascent);
            for (int row = 0; row < page->height; ++row) {
                const uint8_t* bits = page->rows + static_cast<size_t>(row) * page->bytesPerRow;
                for (int col = 0; col < width; ++col) {
                    const int bit = start + col;
                    // The leftmost column is the high bit of its byte: bit 13 is in byte 1 under
                    // the mask 0x80 >> 5, which is 0x04.
                    if (bits[bit >> 3] & (0x80 >> (bit & 7))) drawn.pixels.emplace_back(x + col, top + row);
                }
            }
            x += width;
        }
        texts.push_back(std::move(drawn));
        return INK_MARK;
    }
    std::vector<DrawnText> texts;
    std::vector<DrawnWindow> windows;

private:
    size_t begun_ = 0;
};

// The frame the tree was drawn into.
struct Frame {
    const uint8_t* pixels;
    PegRectangle area;
    // Takes tree coordinates and subtracts the area's corner. Outside the area it gives -1, which
    // no pixel byte can equal, so such a point never passes for INK_MARK.
    int Pixel(PegPoint p) const {
        if (!area.Contains(p)) return -1;
        return pixels[static_cast<size_t>(p.y - area.top) * static_cast<size_t>(area.Width()) +
                      static_cast<size_t>(p.x - area.left)];
    }
};

// The search starts at the parent, so a text drawn by a window itself is counted to the window
// around it, or to none.
const PegWindow* InnermostWindow(const PegThing* thing) {
    for (const PegThing* t = thing->Parent(); t; t = t->Parent())
        if (auto* window = dynamic_cast<const PegWindow*>(t)) return window;
    return nullptr;
}

std::string WindowName(const PegThing* thing) {
    const PegWindow* window = InnermostWindow(thing);
    return window ? PegClassName(*window) : "none";
}

// Keeps a finding on one line, so that it can be matched with a line of the accepted findings.
// Going byte by byte works because the bytes of a multi-byte UTF-8 character are all 0x80 or above
// and cannot be taken for a line break.
std::string Printable(const std::u16string& text) {
    std::string out;
    for (char c : Utf16ToUtf8(text)) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Prefers the whole text the thing holds to the piece that was drawn, so the lines of one
// multi-line caption are all reported under the same text.
std::u16string ThingText(const DrawnText& drawn) {
    auto* withText = dynamic_cast<const PegTextThing*>(drawn.thing);
    return withText && withText->Text() ? withText->TextString() : drawn.text;
}

// The rectangle a thing's text must keep to: its own client area within the rectangles of the
// things that hold it, as the screen clips them, and the frame.
PegRectangle AllowedArea(const PegThing* thing, const PegThing* root, const PegRectangle& frame, bool onScreen) {
    PegRectangle area = thing->ClientRect().IsEmpty() ? thing->Rect() : thing->ClientRect();
    area = area.Intersect(thing->Rect()).Intersect(frame);
    for (const PegThing* t = thing; t && t != root && !area.IsEmpty(); t = t->Parent()) {
        // On the screen, an open drop-down list is not limited by the things that hold it, so the
        // walk ends there. Off the screen the walk goes on up to the root's rectangle.
        if (onScreen && t->ExtendsOutsideParent()) break;
        if (t->Parent()) area = area.Intersect(t->Parent()->Rect());
    }
    return area;
}

std::string Trim(const std::string& text) {
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

}  // namespace

std::string PegLayoutFinding::Line() const { return window + " | " + text + " | " + problem; }

std::string PegClassName(const PegThing& thing) {
    // typeid on the reference gives the class of the actual object. The readable name comes from
    // malloc, hence std::free; if the conversion fails, the raw name is returned.
    const char* mangled = typeid(thing).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}

// The list is also empty when root is null, no screen is registered or the off-screen bitmap
// cannot be made.
std::vector<PegLayoutFinding> PegCheckLayout(PegThing* root, const std::vector<uint16_t>& keptInSight) {
    std::vector<PegLayoutFinding> findings;
    PegScreen* screen = PegThing::Screen();
    if (!root || !screen) return findings;

    Recorder recorder;
    const bool onScreen = root->IsVisible();
    std::vector<uint8_t> saved;
    PegBitmapRecord* bitmap = nullptr;
    Frame frame{};
    screen->WatchTexts(&recorder);
    const PegRectangle paintArea = screen->PaintArea();
    if (onScreen) {
        // The drawing leaves marked ink in the frame buffer, so the old pixels are copied first
        // for RestoreFrame at the end.
        saved.assign(screen->FrameBuffer(), screen->FrameBuffer() + static_cast<size_t>(screen->Width()) *
                                                                        static_cast<size_t>(screen->Height()));
        screen->SetPaintArea(PegRectangle());
        screen->BeginDraw(root);
        root->Draw();
        screen->EndDraw();
        screen->SetPaintArea(paintArea);
        // The right and bottom edges are inclusive: a screen 640 wide has its right edge at 639.
        frame = Frame{screen->FrameBuffer(), PegRectangle(0, 0, screen->Width() - 1, screen->Height() - 1)};
    } else {
        const PegRectangle& r = root->Rect();
        bitmap = screen->CreateBitmap(r.Width(), r.Height(), false);
        if (bitmap) {
            std::fill(bitmap->writable, bitmap->writable + static_cast<size_t>(r.Width()) * r.Height(), WHITE);
            screen->BeginDrawToBitmap(root, bitmap);
            root->Draw();
            screen->EndDrawToBitmap(bitmap);
            // The bitmap stands for the root's rectangle, so Pixel can be asked in the tree's own
            // coordinates wherever that rectangle begins.
            frame = Frame{bitmap->pixels, r};
        }
    }
    // The recorder is a local object, so the screen must let go of it before the function returns.
    screen->WatchTexts(nullptr);
    if (!frame.pixels) return findings;

    auto add = [&findings](const PegLayoutFinding& finding) {
        if (std::find(findings.begin(), findings.end(), finding) == findings.end()) findings.push_back(finding);
    };
    // Which text last showed its ink on each pixel, to find texts that cross.
    std::vector<int> owner(static_cast<size_t>(frame.area.Width()) * static_cast<size_t>(frame.area.Height()), -1);
    // Sums over all texts of one thing: ink still seen, ink lost to something other than a later
    // window, and the first later window found over its ink.
    struct Cut {
        size_t shown = 0;
        size_t hiddenWithin = 0;
        const PegThing* coveredBy = nullptr;
    };
    std::vector<std::pair<const PegThing*, Cut>> cuts;
    // Adding an entry may move the vector, so a returned reference holds only until the next call;
    // the loop below takes one per text.
    auto cutOf = [&cuts](const PegThing* thing) -> Cut& {
        for (auto& [t, cut] : cuts)
            if (t == thing) return cut;
        cuts.emplace_back(thing, Cut{});
        return cuts.back().second;
    };

    for (size_t i = 0; i < recorder.texts.size(); ++i) {
        DrawnText& drawn = recorder.texts[i];
        const std::string window = WindowName(drawn.thing);
        const std::string text = Printable(ThingText(drawn));
        if (!drawn.missing.empty()) {
            std::string codes;
            for (char16_t c : drawn.missing) {
                char code[16];
                std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
                // A character missing several times is named once, in the order of first
                // appearance.
                if (codes.find(code) == std::string::npos) codes += code;
            }
            add({window, text, "cannot draw" + codes});
        }
        const PegRectangle allowed = AllowedArea(drawn.thing, root, frame.area, onScreen);
        // A thing placed off its surface shows nothing to misread.
        if (allowed.IsEmpty()) continue;
        // The windows drawn after the text over its place, other than those that hold it.
        std::vector<std::pair<const PegThing*, PegRectangle>> later;
        for (const DrawnWindow& w : recorder.windows) {
            // A window that holds the thing is no cover for it, even if its count is the higher
            // one.
            if (w.drawn <= drawn.drawn || w.window->IsAncestorOf(drawn.thing)) continue;
            PegRectangle area = w.window->Rect();
            for (const PegThing* t = w.window; t->Parent() && !t->ExtendsOutsideParent(); t = t->Parent())
                area = area.Intersect(t->Parent()->Rect());
            later.emplace_back(w.window, area);
        }
        Cut& cut = cutOf(drawn.thing);
        bool outside = false;
        std::set<int> crossed;
        // Each pixel is counted in one class, and the order of the tests matters. A covering
        // window also changes the frame, so asking the frame first would blame the text's own
        // window; and a covering window's text may have put the same mark there.
        for (const PegPoint& p : drawn.pixels) {
            if (!allowed.Contains(p)) {
                outside = true;
                continue;
            }
            const PegThing* over = nullptr;
            for (size_t t = 0; t < later.size() && !over; ++t)
                if (later[t].second.Contains(p)) over = later[t].first;
            if (over) {
                if (!cut.coveredBy) cut.coveredBy = over;
                continue;
            }
            if (frame.Pixel(p) != INK_MARK) {
                ++cut.hiddenWithin;
                continue;
            }
            ++cut.shown;
            int& who = owner[static_cast<size_t>(p.y - frame.area.top) * static_cast<size_t>(frame.area.Width()) +
                             static_cast<size_t>(p.x - frame.area.left)];
            // The same text drawn again by the same thing does not cross itself, but two different
            // lines of one caption that share a pixel do.
            if (who >= 0 && (recorder.texts[who].thing != drawn.thing || recorder.texts[who].text != drawn.text))
                crossed.insert(who);
            who = static_cast<int>(i);
        }
        if (outside) add({window, text, "leaves its control"});
        for (int who : crossed) add({window, text, "crosses \"" + Printable(ThingText(recorder.texts[who])) + "\""});
    }
    auto inked = [](const std::u16string& text) {
        // The bar that parts the lines of a multi-line caption is not drawn.
        return std::count_if(text.begin(), text.end(), [](char16_t c) { return c > 0x20 && c != u'|'; });
    };
    for (const auto& [thing, cut] : cuts) {
        DrawnText* first = nullptr;
        // A thing may be drawn more than once in a pass; each of its lines counts once.
        std::set<std::tuple<int, int, std::u16string>> lines;
        for (DrawnText& d : recorder.texts) {
            if (d.thing != thing) continue;
            if (!first) first = &d;
            // The same words at another position are another line, so position and text together
            // form the key.
            lines.insert({d.where.x, d.where.y, d.text});
        }
        long drawnInk = 0;
        for (const auto& line : lines) drawnInk += inked(std::get<2>(line));
        const std::string window = WindowName(thing);
        const std::string text = Printable(ThingText(*first));
        // A thing that draws its text in lines must find room for every line.
        auto* withText = dynamic_cast<const PegTextThing*>(thing);
        // A caption "AB|CD" holds 4 inked characters. If only "AB" was drawn, 2 is less than 4 and
        // the finding is added; blanks and control characters count on neither side.
        if (withText && withText->Text() && drawnInk < inked(withText->TextString()))
            add({window, text, "shows only part of its text"});
        // A text with none of its ink in sight is hidden rather than cut, and gets neither of the
        // findings below.
        if (cut.shown == 0) continue;
        if (cut.hiddenWithin > 0) add({window, text, "cut by what its window draws over it"});
        const PegWindow* holder = InnermostWindow(thing);
        const bool inSight =
            holder && std::find(keptInSight.begin(), keptInSight.end(), holder->Id()) != keptInSight.end();
        if (cut.coveredBy && inSight) add({window, text, "cut by " + PegClassName(*cut.coveredBy)});
    }
    // This comes last because frame.pixels points into the surface that is restored or deleted
    // here.
    if (onScreen) {
        screen->RestoreFrame(saved);
    } else {
        screen->DeleteBitmap(bitmap);
    }
    return findings;
}

bool PegAcceptedFindings::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot read the accepted findings";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path, error);
}

// Entries are added to those already loaded. A malformed line ends the parse at once, and the
// entries before it stay.
bool PegAcceptedFindings::Parse(const std::string& text, const std::string& name, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        std::vector<std::string> fields;
        for (size_t start = 0;;) {
            // Only a bar with a blank on both sides parts fields, so a caption such as "AB|CD"
            // stays whole. An empty text, written "W |  | P", gives an empty field.
            size_t bar = trimmed.find(" | ", start);
            fields.push_back(Trim(trimmed.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
            if (bar == std::string::npos) break;
            start = bar + 3;
        }
        // The reason is required. It cannot contain " | " itself, as that would make a sixth
        // field.
        if (fields.size() != 5 || fields[4].empty()) {
            error = name + ":" + std::to_string(number) + ": want SOURCE | WINDOW | TEXT | PROBLEM | WHY";
            return false;
        }
        entries_.push_back({fields[0], {fields[1], fields[2], fields[3]}, trimmed, false});
    }
    return true;
}

std::vector<PegLayoutFinding> PegAcceptedFindings::Unaccepted(const std::string& source,
                                                              const std::vector<PegLayoutFinding>& findings) {
    std::vector<PegLayoutFinding> left;
    for (const PegLayoutFinding& finding : findings) {
        bool accepted = false;
        for (Entry& entry : entries_) {
            // The file's fields lose their outer blanks; so does the text compared with them.
            const PegLayoutFinding& e = entry.finding;
            // The loop goes on after a match, so that every line accepting the finding is marked
            // used, duplicates included.
            if (entry.source == source && e.window == finding.window && e.text == Trim(finding.text) &&
                e.problem == finding.problem) {
                entry.used = true;
                accepted = true;
            }
        }
        if (!accepted) left.push_back(finding);
    }
    return left;
}

std::vector<std::string> PegAcceptedFindings::Unused(const std::string& source) const {
    std::vector<std::string> lines;
    for (const Entry& entry : entries_)
        if (entry.source == source && !entry.used) lines.push_back(entry.line);
    return lines;
}
