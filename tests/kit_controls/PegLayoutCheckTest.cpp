// The layout check over small trees drawn in the test font (glyphs 3 x 7 with one blank column,
// characters 0x20 to 0x7E only).

#include "kit/PegLayoutCheck.h"

#include <gtest/gtest.h>

#include <vector>

#include "ControlFixture.h"
#include "kit/PegPrompt.h"
#include "kit/PegTextBox.h"

namespace {

// Builds small control trees and compares the check's findings as text lines. The helpers are
// public because the case table below calls them from plain function pointers that are handed a
// LayoutCheck&, through which protected members could not be reached.
class LayoutCheck : public ControlFixture {
public:
    PegPrompt* Prompt(const PegRectangle& rect, const char16_t* text, PegThing* parent = nullptr) {
        auto* prompt = new PegPrompt(rect, text);
        (parent ? parent : window_)->AddChild(prompt);
        return prompt;
    }
    void Add(PegThing* thing) { window_->AddChild(thing); }
    // Adds a top-level window in front of window_, unlike Add, which puts a control inside it.
    void Over(PegThing* window) { manager_.AddChild(window); }
    // Pumps first so that the check meets a settled screen. keptInSight lists ids of windows whose
    // texts other windows may not cut.
    std::vector<std::string> Lines(const std::vector<uint16_t>& keptInSight = {}) {
        Pump();
        std::vector<std::string> lines;
        for (const PegLayoutFinding& f : PegCheckLayout(&manager_, keptInSight)) lines.push_back(f.Line());
        return lines;
    }
};

TEST_F(LayoutCheck, TextsWithRoomGiveNoFindingAndTheFrameStays) {
    Prompt(PegRectangle(10, 10, 60, 20), u"ROOM");
    Prompt(PegRectangle(10, 30, 60, 40), u"ENOUGH");
    Pump();
    // One byte per pixel of the 240 by 320 screen. The copy shows that the check leaves the
    // visible frame as it found it.
    std::vector<uint8_t> before(screen_.FrameBuffer(), screen_.FrameBuffer() + 240 * 320);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(before, std::vector<uint8_t>(screen_.FrameBuffer(), screen_.FrameBuffer() + 240 * 320));
}

TEST_F(LayoutCheck, EachKindOfFinding) {
    struct Case {
        const char* name;
        void (*build)(LayoutCheck&);
        std::vector<std::string> lines;
    };
    // The numbers follow from the font, 4 pixels a character and 7 rows. TOO WIDE needs about 32
    // pixels and has 16; LOW has 5 rows; the text box has 11 rows for two lines that need 14. An
    // empty list means that the situation is accepted.
    const Case cases[] = {
        {"wider than its control",
         [](LayoutCheck& t) { t.Prompt(PegRectangle(10, 10, 25, 20), u"TOO WIDE"); },
         {"RecordingWindow | TOO WIDE | leaves its control"}},
        {"lower than its control",
         [](LayoutCheck& t) { t.Prompt(PegRectangle(10, 10, 60, 14), u"LOW"); },
         {"RecordingWindow | LOW | leaves its control"}},
        {"two texts on one place",
         [](LayoutCheck& t) {
             t.Prompt(PegRectangle(10, 10, 60, 20), u"UNDER");
             // Added later, this prompt is drawn over the first, so one overlap gives two
             // findings: OVER crosses, and UNDER is cut.
             t.Prompt(PegRectangle(14, 12, 60, 22), u"OVER");
         },
         {"RecordingWindow | OVER | crosses \"UNDER\"",
          "RecordingWindow | UNDER | cut by what its window draws over it"}},
        {"a character without a glyph",
         [](LayoutCheck& t) { t.Prompt(PegRectangle(10, 10, 80, 20), u"CAF\u00c9"); },
         {"RecordingWindow | CAF\u00c9 | cannot draw U+00C9"}},
        {"a box too small for its lines",
         [](LayoutCheck& t) {
             // The return inside the text is printed as a backslash and an r, which keeps each
             // finding on one line.
             auto* box = new PegTextBox(PegRectangle(10, 10, 70, 20), 0, FF_THIN | TT_COPY, u"FIRST\rSECOND");
             t.Add(box);
         },
         {"RecordingWindow | FIRST\\rSECOND | shows only part of its text"}},
        {"a control of its window laid over a text",
         [](LayoutCheck& t) {
             t.Prompt(PegRectangle(10, 10, 60, 20), u"HIDDEN");
             t.Add(new PegTextBox(PegRectangle(20, 5, 70, 25)));
         },
         {"RecordingWindow | HIDDEN | cut by what its window draws over it"}},
        {"a window laid over a text",
         [](LayoutCheck& t) {
             t.Prompt(PegRectangle(10, 10, 60, 20), u"BELOW");
             // This cover is another window, not a control of the text's own, and Lines is called
             // without ids to keep in sight, so nothing is reported.
             t.Over(new PegWindow(PegRectangle(20, 5, 70, 25)));
         },
         {}},
        {"a control placed off the screen",
         [](LayoutCheck& t) { t.Prompt(PegRectangle(300, 400, 340, 410), u"AWAY"); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop runs over a copy because RemoveChild changes the list it would be walking. A
        // removed child belongs to the caller, hence the delete. The fixture's sink_ stays, and
        // windows that an earlier case put in front of window_ go too, or they would cover the
        // next case's texts.
        for (PegThing* child : std::vector<PegThing*>(window_->Children().begin(), window_->Children().end()))
            if (child != sink_) delete window_->RemoveChild(child);
        while (manager_.First() != window_) delete manager_.RemoveChild(manager_.First());
        c.build(*this);
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(LayoutCheck, OnlyTheWindowsKeptInSightMayNotBeCut) {
    window_->SetId(7);
    Prompt(PegRectangle(10, 10, 60, 20), u"BAR");
    auto* popUp = new PegWindow(PegRectangle(20, 5, 70, 25));
    manager_.AddChild(popUp);
    // The pop-up covers the prompt only from x = 20 on, leaving its start in view. That counts as
    // a finding only once id 7 is listed.
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Lines({7}), std::vector<std::string>{"RecordingWindow | BAR | cut by PegWindow"});
    // Hidden whole, a text cannot be misread.
    popUp->SetRect(PegRectangle(0, 0, 100, 40));
    EXPECT_TRUE(Lines({7}).empty());
}

TEST_F(LayoutCheck, APageThatIsNotShownIsDrawnAside) {
    // A printout page: a window of its own, outside the presentation manager.
    PegWindow page(PegRectangle(0, 0, 100, 60), FF_NONE);
    // The two rows share y = 16 to 20, which is the crossing expected below.
    page.AddChild(new PegPrompt(PegRectangle(10, 10, 60, 20), u"ROW ONE"));
    page.AddChild(new PegPrompt(PegRectangle(10, 16, 60, 26), u"ROW TWO"));
    Pump();
    std::vector<uint8_t> before(screen_.FrameBuffer(), screen_.FrameBuffer() + 240 * 320);
    std::vector<std::string> lines;
    // The page itself is passed instead of the manager, since the manager does not hold it.
    for (const PegLayoutFinding& f : PegCheckLayout(&page)) lines.push_back(f.Line());
    // A plain prompt lays no white ground on a page, so the row below wipes nothing: it only crosses.
    EXPECT_EQ(lines, std::vector<std::string>{"PegWindow | ROW TWO | crosses \"ROW ONE\""});
    EXPECT_EQ(before, std::vector<uint8_t>(screen_.FrameBuffer(), screen_.FrameBuffer() + 240 * 320));
}

// An accepted line has five fields parted by bars, and applies only to the source it names. Blank
// lines and those starting with # are skipped.
TEST(AcceptedFindings, LinesAcceptTheirSourcesFindingsAndTellWhichAreGone) {
    PegAcceptedFindings accepted;
    std::string error;
    ASSERT_TRUE(
        accepted.Parse("# comment\n"
                       "\n"
                       "main | Screen | TYPE  | leaves its control | the given rectangles overlap\n"
                       "main | Screen | GONE | crosses \"X\" | mended since\n"
                       "other | Screen | TYPE | leaves its control | another scenario\n",
                       "accepted.txt", error))
        << error;
    // The spaces after TYPE differ between this finding and its accepted line, yet the two must
    // match.
    const std::vector<PegLayoutFinding> found = {{"Screen", "TYPE ", "leaves its control"},
                                                 {"Screen", "NEW", "leaves its control"}};
    EXPECT_EQ(accepted.Unaccepted("main", found), std::vector<PegLayoutFinding>{found[1]});
    // Unaccepted has to run first: it notes which lines matched, and Unused returns the rest. TYPE
    // was matched above, so only GONE is left.
    EXPECT_EQ(accepted.Unused("main"), std::vector<std::string>{"main | Screen | GONE | crosses \"X\" | mended since"});
    // Nothing was checked for this source, so its single line still counts as unused.
    EXPECT_EQ(accepted.Unused("other").size(), 1u);

    PegAcceptedFindings malformed;
    // The second line has four fields, lacking the reason. Parse then fails as a whole and names
    // the file and the line, counted from 1.
    EXPECT_FALSE(malformed.Parse("ok | a | b | c | why\nno reason | a | b | c\n", "accepted.txt", error));
    EXPECT_EQ(error, "accepted.txt:2: want SOURCE | WINDOW | TEXT | PROBLEM | WHY");
}

}  // namespace
