/*
 * Builds the setup printout and checks its pages by the place, wording and check marks of their
 * texts. A request gives a mode and a blood type; Page starts a job for it, builds one page and
 * copies its texts into plain records, so they can be examined after the window is gone. AtCell
 * and TextAtCell then find a text by its cell, while Shows and Contains search the whole page.
 * Expected wording mostly comes from the program's own text table in English. The fixture loads
 * the default settings, which tests alter before they build a page, and restores the saved ones at
 * the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/Defaults.h"
#include "data/Globals.h"
#include "forms/Editor.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegBitmapFile.h"
#include "kit/PegCheckBox.h"
#include "kit/PegTextThing.h"
#include "reports/PageFooter.h"
#include "reports/PrintReportManager.h"
#include "reports/PrintSetupReport.h"
#include "reports/SetupReport.h"
#include "reports/SetupReportTables.h"
#include "resources/FontTable.h"
#include "resources/Fonts.h"
#include "tests/reports/TestReport.h"
#include "texts/Languages.h"

namespace {

// Keeps only the low part of each UTF-16 unit, so only ASCII texts come through unchanged.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

std::string Trimmed(const std::u16string& text) {
    std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string::npos) return {};
    std::size_t last = text.find_last_not_of(u' ');
    return Narrow(text.substr(first, last - first + 1));
}

// A copy of what the tests need from a text widget, which stays usable after the page is deleted.
struct PageText {
    std::string text;
    PegRectangle rect;
    // The last pixel column the glyphs reach, which need not be the right edge of the widget.
    int drawnRight;
    int checked;  // -1 for a text that is not a check box.
};

void CollectTexts(const PegThing* thing, std::vector<PageText>& out) {
    for (const PegThing* child : thing->Children()) {
        if (const auto* text = dynamic_cast<const PegTextThing*>(child)) {
            std::string shown = Trimmed(text->TextString());
            if (!shown.empty()) {
                int width = 0;
                // Measures the full text with its padding blanks, not the trimmed one that is
                // kept.
                for (char16_t c : text->TextString()) width += PegScreen::GlyphWidth(text->Font(), c);
                const auto* box = dynamic_cast<const PegCheckBox*>(child);
                // The -1 makes the right edge inclusive: a text starting at 96 and 30 pixels wide
                // ends at 125.
                out.push_back({shown, child->Rect(), child->Rect().left + width - 1,
                               box != nullptr ? int(box->IsChecked()) : -1});
            }
        }
        CollectTexts(child, out);
    }
}

// The text whose widget starts at a cell of the page, or null.
const PageText* AtCell(const std::vector<PageText>& texts, int x, int y) {
    // Cells are 6 by 8 pixels and count from 1, so cell (17, 8) starts at pixel (96, 56). The
    // match must be exact, and the pointer is good only as long as the list it points into.
    for (const PageText& t : texts)
        if (t.rect.left == 6 * x - 6 && t.rect.top == 8 * y - 8) return &t;
    return nullptr;
}

// Gives a readable mark instead of a null pointer, so a comparison with a missing text fails
// cleanly.
std::string TextAtCell(const std::vector<PageText>& texts, int x, int y) {
    const PageText* t = AtCell(texts, x, y);
    return t != nullptr ? t->text : std::string("<none>");
}

bool Shows(const std::vector<PageText>& texts, const std::string& wanted) {
    for (const PageText& t : texts)
        if (t.text == wanted) return true;
    return false;
}

// Finds the part inside longer texts too, which the search for unwanted contents needs.
bool Contains(const std::vector<PageText>& texts, const std::string& part) {
    for (const PageText& t : texts)
        if (t.text.find(part) != std::string::npos) return true;
    return false;
}

// Looks the text up in the current language, which the fixture sets to English.
std::string English(int16_t id) { return Trimmed(TextByIdOrBase(id)); }

// The request's index fields carry other meanings here: the first is the mode and the last the
// blood type, with -1 for every type.
ReportRequest SetupRequest(std::uint32_t mode, std::int32_t type) {
    ReportRequest request;
    request.kind = REPORT_SETUP;
    request.firstIndex = mode;
    request.lastIndex = type;
    request.firstLineNumber = 1;
    return request;
}

class SetupPrintout : public testing::Test {
protected:
    void SetUp() override {
        RegisterSetupReport();
        if (FontTable[3].font == nullptr) FontTable[3].font = CopyFontPagesOfHeight(&MultilingualFontChain, 8);
        // Both globals are copied before InitDefaults runs, since TearDown must bring back the
        // settings from before it.
        saved_ = std::make_unique<SetupRecord>(SetupData);
        savedState_ = Instrument;
        InitDefaults();
        // Chosen after InitDefaults, because the printer is part of the settings that call fills.
        printer_.SetPrinter(PRINTER_LX300);
        printer_.SetPaper(PAPER_A4_12);
        SetCurrentLanguage(LANGUAGE_ENGLISH);
    }
    void TearDown() override {
        SetupData = *saved_;
        Instrument = savedState_;
    }

    // The page as the job builds it; the forms are kept in the order they were added.
    std::vector<PageText> Page(ReportRequest request, std::uint32_t page,
                               std::vector<std::vector<PageText>>* forms = nullptr,
                               std::vector<PegRectangle>* formRects = nullptr) {
        PrintReportManager job;
        EXPECT_EQ(1, job.StartJob(request));
        std::vector<PageText> texts;
        auto* report = const_cast<PrintReport*>(job.Report());
        if (report == nullptr) return texts;
        PegWindow* built = report->BuildPage(page);
        if (built == nullptr) return texts;
        CollectTexts(built, texts);
        std::vector<PegThing*> children(built->Children().begin(), built->Children().end());
        // The kit's list has the child added last in front, so it is walked backwards to get the
        // order of adding. The overlap test relies on that order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (forms != nullptr) {
                forms->emplace_back();
                CollectTexts(*it, forms->back());
            }
            if (formRects != nullptr) formRects->push_back((*it)->ClientRect());
        }
        // The window belongs to this method. The report must drop its pointer before the delete,
        // as the job still holds the report.
        report->ForgetPageWindow();
        delete built;
        return texts;
    }

    static std::uint32_t PageCount(ReportRequest request) {
        PrintReportManager job;
        job.StartJob(request);
        // A job without a report counts as 0 pages, so callers cannot tell it from a report that
        // has none.
        return job.Report() != nullptr ? const_cast<PrintReport*>(job.Report())->GetPageCount() : 0;
    }

    HeadlessKit kit_;
    PrinterSettingScope printer_;
    std::unique_ptr<SetupRecord> saved_;
    InstrumentState savedState_{};
};

TEST_F(SetupPrintout, TablesPassTheTableCheck) {
    // Goes by the list, so a table added there is checked here without a change to the test.
    for (std::size_t i = 0; i < SetupReportTableCount; ++i) {
        const SetupReportTableEntry& entry = SetupReportTableList[i];
        SCOPED_TRACE(entry.name);
        const FieldDescriptor* table = entry.table();
        auto problems = CheckFieldTable(table, SetupTableRowCount(table), entry.recordSize);
        for (const FieldTableProblem& p : problems) ADD_FAILURE() << "row " << p.row << ": " << p.reason;
    }
}

TEST_F(SetupPrintout, PageCountByModeAndType) {
    struct Case {
        std::uint32_t mode;
        std::int32_t type;
        std::uint32_t pages;
    };
    // Mode 0 is the whole setup in 3 pages. Mode 1 prints blood types: -1 gives all 20, 0 to 19 a
    // single one, and 20 or -2 lie outside and give nothing. Mode 3 prints nothing, and 0x100,
    // whose low byte is 0, prints the same number of pages as mode 0.
    const Case cases[] = {{0, 0, 3},  {1, -1, 20}, {1, 7, 1}, {1, 19, 1}, {1, 20, 0},
                          {1, -2, 0}, {2, 0, 2},   {4, 0, 1}, {3, 0, 0},  {0x100, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " type " << c.type);
        EXPECT_EQ(c.pages, PageCount(SetupRequest(c.mode, c.type)));
    }
}

TEST_F(SetupPrintout, SetupReportPrintsGeneralReagentsThenTypeZero) {
    std::vector<PageText> general = Page(SetupRequest(0, 0), 1);
    EXPECT_TRUE(Shows(general, English(765)));
    // The soft version keeps its last letter beside the release.
    EXPECT_EQ("V" + std::string(SoftVersion), TextAtCell(general, 17, 8));
    EXPECT_EQ("-002", TextAtCell(general, 24, 8));
    // The release starts at pixel 6 x 24 - 6 = 138, so the version beside it must end before that.
    EXPECT_LT(AtCell(general, 17, 8)->drawnRight, 6 * 24 - 6);
    for (const char* version : {"-002", "V6789", "V0.00", "K18-011"}) EXPECT_TRUE(Shows(general, version)) << version;
    for (int16_t id : {768, 66, 647, 652, 445, 661, 660, 533, 545}) EXPECT_TRUE(Shows(general, English(id))) << id;
    EXPECT_EQ(English(695), TextAtCell(general, 43, 13));
    EXPECT_EQ("3000", TextAtCell(general, 54, 87));
    // Six pairs of digits, five dots and the closing zero make 18.
    char mac[18];
    const std::uint8_t* m = SetupData.Net.Mac;
    std::snprintf(mac, sizeof mac, "%02X.%02X.%02X.%02X.%02X.%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
    EXPECT_EQ(mac, TextAtCell(general, 54, 85));
    EXPECT_TRUE(Shows(general, "PAGES : 1 / 3"));

    std::vector<PageText> reagents = Page(SetupRequest(0, 0), 2);
    for (int16_t id : {75, 704, 705, 703, 180}) EXPECT_TRUE(Shows(reagents, English(id))) << id;
    // This text belongs to page 1, so it shows that the second page is not a repeat of it.
    EXPECT_FALSE(Shows(reagents, English(768)));

    std::vector<PageText> type = Page(SetupRequest(0, 0), 3);
    EXPECT_EQ(English(769), TextAtCell(type, 30, 9));
    EXPECT_EQ("STANDARD", TextAtCell(type, 38, 9));
    EXPECT_TRUE(Shows(type, "PAGES : 3 / 3"));
}

TEST_F(SetupPrintout, BloodTypePagesFollowTheRequest) {
    for (std::int32_t t : {0, 7, 19}) {
        std::u16string name(SetupData.TypeNames[t].Name);
        // Pages count from 1 and types from 0, so type 7 is on page 8.
        std::vector<PageText> page = Page(SetupRequest(1, -1), static_cast<std::uint32_t>(t) + 1);
        EXPECT_EQ(Trimmed(name), TextAtCell(page, 38, 9)) << t;
        EXPECT_TRUE(Shows(page, "PAGES : " + std::to_string(t + 1) + " / 20"));
    }
    {
        // One job renders the 20 pages in a row, as a real printout does, and must refuse the page
        // after the last.
        PrintReportManager job;
        ReportRequest request = SetupRequest(1, -1);
        ASSERT_EQ(1, job.StartJob(request));
        for (std::uint32_t page = 1; page <= 20; ++page) {
            PegBitmapRecord* bitmap = job.RenderPage(page);
            ASSERT_NE(nullptr, bitmap) << page;
            kit_.screen->DeleteBitmap(bitmap);
        }
        EXPECT_EQ(nullptr, job.RenderPage(21));
    }
    // Asked for alone, type 7 becomes page 1 of 1 and not page 8.
    std::vector<PageText> one = Page(SetupRequest(1, 7), 1);
    EXPECT_EQ(Trimmed(std::u16string(SetupData.TypeNames[7].Name)), TextAtCell(one, 38, 9));
    EXPECT_TRUE(Shows(one, "PAGES : 1 / 1"));
}

TEST_F(SetupPrintout, TechnicianRowsOfTheDefaultType) {
    std::vector<PageText> page = Page(SetupRequest(1, 0), 1);
    const std::vector<std::vector<const char*>> rows = {{"230", "200", "13", "120"},
                                                        {"230", "296", "10", "35"},
                                                        {"230", "306", "4000", "9", "35", "0"},
                                                        {"200", "0"},
                                                        {"340"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            EXPECT_EQ(rows[r][c], TextAtCell(page, static_cast<int>(5 + 10 * c), static_cast<int>(84 + r)))
                << "row " << r << " column " << c;
}

TEST_F(SetupPrintout, ScaledThresholdsReadAsTheCountingScreenShowsThem) {
    // Exact hundredths: 50 x 5.02 is 251, where a product in double truncated to 250.
    for (auto [stored, shown] : {std::pair{50, "251"}, std::pair{100, "502"}}) {
        SetupData.TypeProfiles[0].Counting.ThresWbc = static_cast<std::uint8_t>(stored);
        // The cell is the second number of the first technician row.
        EXPECT_EQ(shown, TextAtCell(Page(SetupRequest(1, 0), 1), 15, 84)) << stored;
    }
}

TEST_F(SetupPrintout, ResearchLimitLinesOnlyWithRuo) {
    for (std::uint32_t ruo : {0u, 1u}) {
        SetupData.Ident.Ruo = ruo;
        std::vector<PageText> page = Page(SetupRequest(1, 0), 1);
        EXPECT_EQ(ruo == 1, Shows(page, English(441))) << ruo;
        EXPECT_EQ(ruo == 1, Shows(page, English(442))) << ruo;
        // Printed with either setting, which shows that the lines above are missing by choice and
        // not because the page is empty.
        EXPECT_TRUE(Shows(page, English(403)));
    }
}

TEST_F(SetupPrintout, AmPmAndPressureBoxesShowTheirOwnSettings) {
    // The two settings are always opposite, so a box tied to the wrong one fails in both rounds.
    for (auto [ampm, pressure] : {std::pair{1u, 0u}, std::pair{0u, 1u}}) {
        SetupData.AmPmMode = ampm;
        SetupData.PressureChecking = pressure;
        std::vector<PageText> page = Page(SetupRequest(0, 0), 1);
        const PageText* amPmBox = AtCell(page, 56, 28);
        const PageText* pressureBox = AtCell(page, 5, 28);
        ASSERT_NE(nullptr, amPmBox);
        ASSERT_NE(nullptr, pressureBox);
        EXPECT_EQ(ampm == 1 ? 1 : 0, amPmBox->checked);
        EXPECT_EQ(pressure == 1 ? 1 : 0, pressureBox->checked);
    }
}

// Each form fills its window before it draws its fields: a later form must not lie over what
// an earlier one printed, and every form must have a window for the kit to draw it in.
TEST_F(SetupPrintout, EveryPageFitsAndNoFormCoversAnother) {
    struct Case {
        std::uint8_t printer;
        int width;
        int height;
    };
    for (Case c : {Case{PRINTER_LX300, 480, 744}, Case{PRINTER_DPU414, 480, 816}, Case{PRINTER_INKJET, 480, 800}}) {
        printer_.SetPrinter(c.printer);
        for (std::uint32_t page = 1; page <= 3; ++page) {
            SCOPED_TRACE(testing::Message() << "printer " << int(c.printer) << " page " << page);
            {
                // The block ends this job before Page starts another one for the same page.
                PrintReportManager job;
                ReportRequest request = SetupRequest(0, 0);
                ASSERT_EQ(1, job.StartJob(request));
                PegBitmapRecord* bitmap = job.RenderPage(page);
                ASSERT_NE(nullptr, bitmap);
                EXPECT_EQ(c.width, bitmap->width);
                EXPECT_EQ(c.height, bitmap->height);
                kit_.screen->DeleteBitmap(bitmap);
            }
            std::vector<std::vector<PageText>> forms;
            std::vector<PegRectangle> rects;
            std::vector<PageText> texts = Page(SetupRequest(0, 0), page, &forms, &rects);
            // Keeps the checks below from passing merely because the page has hardly any text.
            EXPECT_GT(texts.size(), 20u);
            for (const PageText& t : texts) {
                // Uses the measured end of the glyphs, since a text may run past its widget.
                EXPECT_LT(t.drawnRight, c.width) << t.text;
                // 744 is the height of the shortest of the three pages, and the same layout has to
                // fit them all.
                EXPECT_LE(t.rect.bottom, 744) << t.text;
            }
            for (std::size_t later = 0; later < rects.size(); ++later) {
                EXPECT_FALSE(rects[later].IsEmpty()) << "form " << later;
                // Each form is compared with the texts of the forms added before it, since those
                // are the ones it would paint over.
                for (std::size_t earlier = 0; earlier < later; ++earlier)
                    for (const PageText& t : forms[earlier])
                        EXPECT_FALSE(rects[later].Overlaps(t.rect)) << "form " << later << " covers " << t.text;
            }
        }
    }
}

TEST_F(SetupPrintout, ProductionAdjustValuePrintsAfterBlankHgb) {
    SetupData.Coefficients.BlankHgb = 123;
    std::vector<PageText> page = Page(SetupRequest(1, 0), 1);
    // The fourth technician row: the first number is the blank value set above, in place of the
    // default 200, and the second the adjust value, still 0.
    EXPECT_EQ("123", TextAtCell(page, 5, 87));
    EXPECT_EQ("0", TextAtCell(page, 15, 87));
}

TEST_F(SetupPrintout, NeverPrintsPasswordOrAccessCodes) {
    const char16_t password[] = u"BIOSECRET";
    // Copies the closing zero as well, so the field has to hold 10 characters.
    std::copy(std::begin(password), std::end(password), SetupData.Autom.BiologistPassword);
    // The access codes lie outside SetupData, so TearDown would not put them back; the password is
    // undone there.
    TechnicianAccessCodes savedCodes = AccessCodes;
    // Four digits and the closing zero. The values are made up to be easy to find in the page
    // texts.
    std::copy_n(u"7391", 5, AccessCodes.TechnicianCodeA);
    std::copy_n(u"8462", 5, AccessCodes.TechnicianCodeB);
    for (std::uint32_t page = 1; page <= 3; ++page) {
        std::vector<PageText> texts = Page(SetupRequest(0, 0), page);
        // Searches for parts of texts, so a secret inside a longer line is found as well.
        for (const char* secret : {"BIOSECRET", "7391", "8462"}) EXPECT_FALSE(Contains(texts, secret)) << secret;
    }
    AccessCodes = savedCodes;
}

TEST_F(SetupPrintout, SettingsBeyondTheirListsPrintNoName) {
    // Each of these settings picks a name from a list, and the numbers are chosen to lie beyond
    // its end.
    SetupData.Ident.Units = 9;
    SetupData.Autom.DateFormat = 7;
    SetupData.Serial.Bauds = 200;
    SetupData.Net.Protocol = 5;
    std::vector<PageText> page = Page(SetupRequest(0, 0), 1);
    // A blank field is dropped when the texts are collected, so it reads as missing just like a
    // field without a widget.
    EXPECT_EQ("<none>", TextAtCell(page, 60, 13));
    EXPECT_EQ("<none>", TextAtCell(page, 17, 30));
    EXPECT_EQ("<none>", TextAtCell(page, 20, 79));
    EXPECT_EQ("<none>", TextAtCell(page, 54, 71));
    // The rest of the page must still print.
    EXPECT_TRUE(Shows(page, English(768)));
}

// Needs no fixture, as only the text is made. Each call overwrites the shared PageFooterText, so
// it is compared before the next call; the numbers are written without padding.
TEST(PortraitFooter, FormatsPageOfCount) {
    FormatPageFooter(3, 3);
    EXPECT_EQ(std::u16string(u"PAGES : 3 / 3"), std::u16string(PageFooterText));
    FormatPageFooter(12, 20);
    EXPECT_EQ(std::u16string(u"PAGES : 12 / 20"), std::u16string(PageFooterText));
}

}  // namespace
