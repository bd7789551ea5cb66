/*
 * Builds analysis and record report pages and checks them as a reader of the paper would see them.
 * Most tests set printer, paper, language or print options in globals and call PageTexts, which
 * starts a job, builds the page window and flattens its tree into a list of texts; At then finds a
 * text by position and Shows by content. Other tests render the page to a bitmap or ask a report
 * for its page count. The reports read the globals while building, so settings must be made before
 * the page is requested, and SetUp puts them into a known state for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DemoData.h"
#include "data/Globals.h"
#include "forms/EditField.h"
#include "forms/FieldTableCheck.h"
#include "forms/ResultTexts.h"
#include "kit/PegBitmapFile.h"
#include "kit/PegGroup.h"
#include "kit/PegMultiLineChart.h"
#include "kit/PegTextThing.h"
#include "reports/AnalysisLayouts.h"
#include "reports/AnalysisReports.h"
#include "reports/PrintAnalyseReport.h"
#include "reports/PrintRecordReport.h"
#include "reports/PrintReportManager.h"
#include "resources/FontTable.h"
#include "resources/Fonts.h"
#include "data/AnalysisResults.h"
#include "tests/reports/TestReport.h"
#include "texts/Languages.h"

namespace {

// Cuts each char16_t down to one char, so Chinese text becomes unreadable; both sides of a
// comparison have to pass through here to match.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// Removes trailing spaces only, so u"12.5  " becomes u"12.5", while leading spaces remain because
// they take up room on the page. A blank text becomes empty, and CollectTexts then leaves it out.
std::u16string Trimmed(const std::u16string& text) {
    std::size_t end = text.find_last_not_of(u' ');
    return end == std::u16string::npos ? std::u16string() : text.substr(0, end + 1);
}

struct PageText {
    std::string text;
    PegRectangle rect;
    int drawnRight;  // The last column the text's glyphs reach.
};

// Every text the page will draw, as a reader of the printout sees it.
void CollectTexts(const PegThing* thing, std::vector<PageText>& out) {
    for (const PegThing* child : thing->Children()) {
        if (const auto* text = dynamic_cast<const PegTextThing*>(child)) {
            std::u16string shown = Trimmed(text->TextString());
            if (!shown.empty()) {
                // Adds up the glyph widths in the text's own font. A text at column 90 with 18
                // columns of glyphs ends at column 107, hence the minus one below.
                int width = 0;
                for (char16_t c : shown) width += PegScreen::GlyphWidth(text->Font(), c);
                // The prompt shows no glyph past its own right edge.
                int right = child->Rect().left + width - 1;
                if (right > child->Rect().right) right = child->Rect().right;
                out.push_back({Narrow(shown), child->Rect(), right});
            }
        }
        // Goes down for text things as well, since they can have children too; a parent's text
        // therefore comes before those of its children.
        CollectTexts(child, out);
    }
}

template <class T>
int CountOf(const PegThing* thing) {
    // Counts descendants but not the thing itself, and objects of classes derived from T count as
    // well.
    int n = 0;
    for (const PegThing* child : thing->Children()) n += (dynamic_cast<const T*>(child) != nullptr) + CountOf<T>(child);
    return n;
}

// The text at a spot of the page, or null.
const PageText* At(const std::vector<PageText>& texts, int x, int y) {
    // Compares the corner of the text's rectangle exactly, so moving a field by one column makes
    // this return null. The result points into the vector and is valid only as long as that is
    // alive and unchanged.
    for (const PageText& t : texts)
        if (t.rect.left == x && t.rect.top == y) return &t;
    return nullptr;
}

bool Shows(const std::vector<PageText>& texts, const char16_t* wanted) {
    // Treated the same way as the page's texts, or trailing padding in the wanted text would
    // prevent a match. The whole text has to be equal; a part is not enough.
    std::string text = Narrow(Trimmed(wanted));
    for (const PageText& t : texts)
        if (t.text == text) return true;
    return false;
}

// A result value as the value column prints it.
std::string ValueText(ParamValue value, unsigned parameter) {
    // Lets a real EditField format the value, so the expectation follows the current units and
    // status marks without repeating those rules here. The field works on the local copy of the
    // value, which lives until the function returns.
    FieldDescriptor row{
        .kind = FIELD_TEXT, .dataType = VALUE_RESULT, .length = 5, .command = static_cast<uint16_t>(parameter)};
    EditField field(&row, 1, &value);
    field.FormatValue();
    return Narrow(Trimmed(field.Text()));
}

// Pads with zeros to at least five digits: 9 becomes 00009.
std::string SeqText(unsigned seq) {
    char text[8];
    std::snprintf(text, sizeof text, "%05u", seq);
    return text;
}

class AnalysisPrintout : public testing::Test {
protected:
    void SetUp() override {
        LoadDemoResults();
        RegisterAnalysisReports();
        // Filled when the slot is empty and left in place, so later tests in the same program find
        // the font already there.
        if (FontTable[3].font == nullptr) FontTable[3].font = CopyFontPagesOfHeight(&MultilingualFontChain, 8);
        // Has to be saved before Ruo and UsMode are changed below.
        savedIdent_ = SetupData.Ident;
        printer_.SetPrinter(PRINTER_LX300);
        printer_.SetPaper(PAPER_A4_12);
        // With every option on, a test switches off just what it is about.
        for (uint32_t& option : SetupData.Printer.Content) option = 1;
        SetupData.Ident.Ruo = 1;
        SetupData.Ident.UsMode = 0;
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        // The analysis report prints this global copy, not an archive entry.
        PrintCopyResult = BuiltinResults[2];
    }
    void TearDown() override {
        SetupData.Ident = savedIdent_;
        SetCurrentLanguage(LANGUAGE_ENGLISH);
    }

    // The texts of page 1 of a request, built as the job builds it.
    std::vector<PageText> PageTexts(ReportRequest request, uint32_t page = 1) {
        PrintReportManager job;
        EXPECT_EQ(1, job.StartJob(request));
        std::vector<PageText> texts;
        // The job hands out a const report, but building a page changes it.
        auto* report = const_cast<PrintReport*>(job.Report());
        // An empty list makes the later lookups return null, so a failed job shows up as failed
        // expectations and not as a crash.
        if (report == nullptr) return texts;
        PegWindow* built = report->BuildPage(page);
        if (built == nullptr) return texts;
        CollectTexts(built, texts);
        // Counted while the window still exists. After an early return above, both members keep
        // the counts of the page before.
        groups_ = CountOf<PegGroup>(built);
        charts_ = CountOf<PegMultiLineChart>(built);
        // The window is deleted here and not by the report, so the report must let go of it first.
        report->ForgetPageWindow();
        delete built;
        return texts;
    }

    static ReportRequest Request(unsigned kind, uint32_t first = 0, int32_t last = 0) {
        return RangeRequest(kind, first, last);
    }

    HeadlessKit kit_;
    PrinterSettingScope printer_;
    SetupIdent savedIdent_{};
    int groups_ = 0;
    int charts_ = 0;
};

TEST_F(AnalysisPrintout, LayoutTablesPassTheTableCheck) {
    for (FieldDescriptor* layout : {FullAnalysisLayout(), HalfAnalysisLayout(), NarrowAnalysisLayout()}) {
        std::size_t rows = AnalysisLayoutRowCount(layout);
        // Guards against a row count that ends early, with which a nearly empty table would pass
        // the check.
        ASSERT_GT(rows, 100u);
        auto problems = CheckFieldTable(layout, rows, sizeof(SampleResult));
        for (const FieldTableProblem& p : problems) ADD_FAILURE() << "row " << p.row << ": " << p.reason;
    }
}

TEST_F(AnalysisPrintout, PageSizeAndFitForEachPrinterAndPaper) {
    struct Case {
        uint8_t printer;
        uint8_t paper;
        int width;
        int height;
        int groups;  // The identity frame and the comments box.
    };
    // Pages of 744 lines and more carry both groups, shorter pages 480 columns wide carry one, and
    // the pages 320 columns wide carry none.
    const Case cases[] = {
        {PRINTER_LX300, PAPER_A4_12, 480, 744, 2},     {PRINTER_LX300, PAPER_LETTER_11, 480, 744, 2},
        {PRINTER_LX300, PAPER_5_5_INCH, 480, 368, 1},  {PRINTER_INKJET, PAPER_A4_12, 480, 800, 2},
        {PRINTER_INKJET, PAPER_6_INCH, 480, 400, 1},   {PRINTER_DPU414, PAPER_A4_12, 320, 400, 0},
        {PRINTER_DPU414, PAPER_5_5_INCH, 320, 400, 0},
    };
    // The Latin pass has to come first, because the language stays Chinese once the second pass
    // has set it.
    for (bool chinese : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "printer " << int(c.printer) << " paper " << int(c.paper) << " chinese " << chinese);
            if (chinese) {
                // Tries the language numbers from 0 until one counts as Chinese, so no number is
                // fixed here; the assertion below catches the case that none does.
                for (uint32_t language = 0; language < 15 && !IsChineseLanguage(); ++language)
                    SetCurrentLanguage(language);
                ASSERT_TRUE(IsChineseLanguage());
            }
            printer_.SetPrinter(c.printer);
            printer_.SetPaper(c.paper);
            for (unsigned kind : {REPORT_ANALYSIS, REPORT_RECORD}) {
                {
                    // This job ends with its block, before PageTexts starts one of its own.
                    PrintReportManager job;
                    ReportRequest request = Request(kind, 2, 2);
                    ASSERT_EQ(1, job.StartJob(request));
                    PegBitmapRecord* bitmap = job.RenderPage(1);
                    ASSERT_NE(nullptr, bitmap);
                    EXPECT_EQ(c.width, bitmap->width);
                    EXPECT_EQ(c.height, bitmap->height);
                    // The page is drawn: some ink, and most of the paper left white.
                    std::size_t size = static_cast<std::size_t>(bitmap->width) * bitmap->height;
                    std::size_t ink = 0;
                    // One element per pixel, and each black one adds 1. On a page of 480 by 744
                    // that is 357120 pixels, so the ink must stay below 89280.
                    for (std::size_t i = 0; i < size; ++i) ink += bitmap->writable[i] == BLACK;
                    EXPECT_GT(ink, 500u);
                    EXPECT_LT(ink, size / 4);
                    // The caller has to release the rendered bitmap, and does so through the
                    // screen.
                    kit_.screen->DeleteBitmap(bitmap);
                }

                std::vector<PageText> texts = PageTexts(Request(kind, 2, 2));
                EXPECT_GT(texts.size(), 60u);
                EXPECT_EQ(c.groups, groups_);
                // The condition covers both tests before the question mark: Chinese on the DPU414
                // prints no charts, any other combination prints three.
                EXPECT_EQ(chinese && c.printer == PRINTER_DPU414 ? 0 : 3, charts_);
                for (const PageText& t : texts) {
                    EXPECT_LT(t.drawnRight, c.width) << t.text;
                    // Reckons eight lines for a text, so on a page of 744 lines the lowest
                    // permitted top is 736.
                    EXPECT_LE(t.rect.top + 8, c.height) << t.text;
                }
            }
        }
    }
}
}  // namespace

// Each of the 18 lines of the full page: label, value in the current units and flag letters.
TEST_F(AnalysisPrintout, FullPageShowsThePrintCopyLineByLine) {
    const SampleResult& shown = PrintCopyResult;
    // The range 5 to 2 holds no entry, and the page must still show PrintCopyResult.
    std::vector<PageText> texts = PageTexts(Request(REPORT_ANALYSIS, 5, 2));
    const ParameterColumns& c = FullAnalysisPositions.latin.columns;
    for (unsigned position = 0; position < PRINTED_PARAMETER_COUNT; ++position) {
        // Two indexes are in play: position is the line on the paper and selects label and height,
        // while p selects the value. Mixing them up would compare different parameters.
        unsigned p = PrintedParameterOrder[position];
        int y = FullAnalysisPositions.latin.lineY[position];
        SCOPED_TRACE(testing::Message() << "parameter " << p);
        const PageText* label = At(texts, c.label, y);
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(Narrow(Trimmed(TextById(ShortParameterLabels[position]))), label->text);
        const PageText* value = At(texts, c.value, y);
        ASSERT_NE(nullptr, value);
        EXPECT_EQ(ValueText(shown.Values[p], p), value->text);
        std::string flags = Narrow(Trimmed(FlagLettersText(shown.Values[p])));
        // Without flags there is nothing but blanks at this spot, which CollectTexts drops, so
        // null has to match the empty string.
        const PageText* letters = At(texts, c.flags, y);
        EXPECT_EQ(flags, letters ? letters->text : std::string());
    }
    EXPECT_TRUE(Shows(texts, shown.Identity.Sid));
    EXPECT_TRUE(Shows(texts, shown.Identity.Id));
    const PageText* seq = At(texts, 432, 104);
    ASSERT_NE(nullptr, seq);
    EXPECT_EQ(SeqText(shown.Seq), seq->text);
}

TEST_F(AnalysisPrintout, AnalysisReportHasOnePageWhateverTheRange) {
    // Ends before the start, at zero and after the start all give the same single page.
    for (int32_t last : {-5, 0, 9}) {
        PrintAnalyseReport report(Request(REPORT_ANALYSIS, 3, last));
        EXPECT_EQ(1u, report.GetPageCount());
    }
}

TEST_F(AnalysisPrintout, RecordPageCountFollowsTheRangeAndIsZeroWhenItEndsBeforeItStarts) {
    struct Case {
        uint32_t first;
        int32_t last;
        uint32_t pages;
    };
    // The count is last - first + 1, so 3 to 7 gives 5 and 5 to 4 gives 0. For 5 to 3 the sum
    // would be -1, which must become 0 and not wrap round to a huge unsigned number.
    for (const Case& c : {Case{3, 7, 5}, Case{4, 4, 1}, Case{5, 4, 0}, Case{5, 3, 0}, Case{0, -1, 0}}) {
        PrintRecordReport report(Request(REPORT_RECORD, c.first, c.last));
        EXPECT_EQ(c.pages, report.GetPageCount()) << c.first << ".." << c.last;
        // The page after the last is refused; for an empty range that is already page 1.
        EXPECT_EQ(nullptr, report.BuildPage(c.pages + 1));
    }
}

// Page p is archive entry first + p - 1, from built-in result (entry mod 10), SEQ entry + 1.
TEST_F(AnalysisPrintout, EachRecordPageShowsItsOwnArchiveEntry) {
    // Entries 8 to 11 cross the end of the ten built-in results: the sources are 8, 9, 0 and 1,
    // while SEQ runs on from 00009 to 00012.
    const uint32_t first = 8;
    for (uint32_t page = 1; page <= 4; ++page) {
        uint32_t entry = first + page - 1;
        const SampleResult& source = BuiltinResults[entry % 10];
        SCOPED_TRACE(testing::Message() << "entry " << entry);
        std::vector<PageText> texts = PageTexts(Request(REPORT_RECORD, first, 11), page);
        const PageText* seq = At(texts, 432, 104);
        ASSERT_NE(nullptr, seq);
        EXPECT_EQ(SeqText(entry + 1), seq->text);
        EXPECT_TRUE(Shows(texts, source.Identity.Sid));
        // The first value of the parameter block, which is parameter 0.
        const PageText* wbc = At(texts, 90, 144);
        ASSERT_NE(nullptr, wbc);
        EXPECT_EQ(ValueText(source.Values[0], 0), wbc->text);
        // A stored record keeps no interpretive messages.
        EXPECT_EQ(nullptr, At(texts, 18, 368));
    }
}

TEST_F(AnalysisPrintout, PrintOptionsAndLanguageChooseWhatIsPrinted) {
    // Shows that the texts are there with all options on; without this, finding them absent later
    // would prove nothing.
    std::vector<PageText> all = PageTexts(Request(REPORT_ANALYSIS));
    ASSERT_NE(nullptr, At(all, 0, 8));     // Header line 1.
    ASSERT_NE(nullptr, At(all, 48, 316));  // PCT under RUO.
    EXPECT_FALSE(Shows(all, TextById(636)));

    SetupData.Printer.Content[PRINT_HEADER] = 0;
    std::vector<PageText> noHeader = PageTexts(Request(REPORT_ANALYSIS));
    EXPECT_EQ(nullptr, At(noHeader, 0, 8));
    EXPECT_NE(nullptr, At(noHeader, 12, 48));  // "Name :" stays where it was.

    // The settings add up from here on, so the header stays off as well.
    SetupData.Printer.Content[PRINT_UNITS] = 0;
    SetupData.Printer.Content[PRINT_NORMAL_LIMITS] = 0;
    std::vector<PageText> bare = PageTexts(Request(REPORT_ANALYSIS));
    EXPECT_EQ(nullptr, At(bare, 174, 144));
    EXPECT_EQ(nullptr, At(bare, 276, 144));
    // The value remains although its two neighbours on the same line are gone.
    EXPECT_NE(nullptr, At(bare, 90, 144));

    SetupData.Ident.Ruo = 0;
    std::vector<PageText> noRuo = PageTexts(Request(REPORT_ANALYSIS));
    EXPECT_EQ(nullptr, At(noRuo, 48, 316));
    EXPECT_EQ(nullptr, At(noRuo, 48, 326));

    SetupData.Ident.Ruo = 1;
    SetupData.Ident.UsMode = 1;
    std::vector<PageText> research = PageTexts(Request(REPORT_ANALYSIS));
    const PageText* note = At(research, 126, 496);
    ASSERT_NE(nullptr, note);
    EXPECT_EQ(Narrow(TextById(636)), note->text);
    // Set while the page is built, so it can be read only after PageTexts.
    EXPECT_EQ(1u, ResearchNoteFlag);
}

TEST_F(AnalysisPrintout, ChineseBlocksUseTheLongLabelsExceptOnTheHalfPage) {
    for (uint32_t language = 0; language < 15 && !IsChineseLanguage(); ++language) SetCurrentLanguage(language);
    ASSERT_TRUE(IsChineseLanguage());
    struct Case {
        uint8_t printer;
        uint8_t paper;
        int labelX;
        int wbcY;
        bool longLabels;
    };
    for (const Case& c :
         {Case{PRINTER_LX300, PAPER_A4_12, 8, 142, true}, Case{PRINTER_DPU414, PAPER_A4_12, 8, 73, true},
          Case{PRINTER_INKJET, PAPER_5_5_INCH, 48, 100, false}}) {
        SCOPED_TRACE(testing::Message() << "printer " << int(c.printer));
        printer_.SetPrinter(c.printer);
        printer_.SetPaper(c.paper);
        std::vector<PageText> texts = PageTexts(Request(REPORT_ANALYSIS));
        // Like the research flag, this one is set by building the page.
        EXPECT_EQ(1u, ChineseLayoutFlag);
        const PageText* label = At(texts, c.labelX, c.wbcY);
        ASSERT_NE(nullptr, label);
        std::string expected =
            Narrow(Trimmed(TextById(c.longLabels ? LongParameterLabels[0] : ShortParameterLabels[0])));
        // The page may show a label cut short, so only as many characters as it shows are
        // compared. The comparison can't be empty, since blank texts are never collected.
        EXPECT_EQ(expected.substr(0, label->text.size()), label->text);
    }
}
