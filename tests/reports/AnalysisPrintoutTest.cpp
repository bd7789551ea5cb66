#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DemoData.h"
#include "data/Globals.h"
#include "forms/FieldTableCheck.h"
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
#include "results/AnalysisResults.h"
#include "tests/reports/TestReport.h"
#include "texts/Languages.h"

namespace {

std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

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
        int width = 0;
        for (char16_t c : shown) width += PegScreen::GlyphWidth(text->Font(), c);
        // The prompt shows no glyph past its own right edge.
        int right = child->Rect().left + width - 1;
        if (right > child->Rect().right) right = child->Rect().right;
        out.push_back({Narrow(shown), child->Rect(), right});
      }
    }
    CollectTexts(child, out);
  }
}

template <class T>
int CountOf(const PegThing* thing) {
  int n = 0;
  for (const PegThing* child : thing->Children()) n += (dynamic_cast<const T*>(child) != nullptr) + CountOf<T>(child);
  return n;
}



class AnalysisPrintout : public testing::Test {
protected:
  void SetUp() override {
    LoadDemoResults();
    RegisterAnalysisReports();
    if (FontTable[3].font == nullptr) FontTable[3].font = CopyFontPagesOfHeight(&MultilingualFontChain, 8);
    savedIdent_ = SetupData.Ident;
    printer_.SetPrinter(PRINTER_LX300);
    printer_.SetPaper(PAPER_A4_12);
    for (uint32_t& option : SetupData.Printer.Content) option = 1;
    SetupData.Ident.Ruo = 1;
    SetupData.Ident.UsMode = 0;
    SetCurrentLanguage(LANGUAGE_ENGLISH);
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
    auto* report = const_cast<PrintReport*>(job.Report());
    if (report == nullptr) return texts;
    PegWindow* built = report->BuildPage(page);
    if (built == nullptr) return texts;
    CollectTexts(built, texts);
    groups_ = CountOf<PegGroup>(built);
    charts_ = CountOf<PegMultiLineChart>(built);
    report->ForgetPageWindow();
    delete built;
    return texts;
  }

  static ReportRequest Request(unsigned kind, uint32_t first = 0, int32_t last = 0) {
    ReportRequest request;
    request.kind = kind;
    request.firstIndex = first;
    request.lastIndex = last;
    request.firstLineNumber = first + 1;
    return request;
  }

  HeadlessKit kit_;
  PrinterSettingScope printer_;
  SetupIdent savedIdent_{};
  int groups_ = 0;
  int charts_ = 0;
};

TEST_F(AnalysisPrintout, LayoutTablesPassTheTableCheck) {
  for (FieldDescriptor* layout : {FullAnalysisLayout, HalfAnalysisLayout, NarrowAnalysisLayout}) {
    std::size_t rows = AnalysisLayoutRowCount(layout);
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
  const Case cases[] = {
      {PRINTER_LX300, PAPER_A4_12, 480, 744, 2},    {PRINTER_LX300, PAPER_LETTER_11, 480, 744, 2},
      {PRINTER_LX300, PAPER_5_5_INCH, 480, 368, 1}, {PRINTER_INKJET, PAPER_A4_12, 480, 800, 2},
      {PRINTER_INKJET, PAPER_6_INCH, 480, 400, 1},  {PRINTER_DPU414, PAPER_A4_12, 320, 400, 0},
      {PRINTER_DPU414, PAPER_5_5_INCH, 320, 400, 0},
  };
  for (bool chinese : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "printer " << int(c.printer) << " paper " << int(c.paper) << " chinese "
                                      << chinese);
      if (chinese) {
        for (uint32_t language = 0; language < 15 && !IsChineseLanguage(); ++language) SetCurrentLanguage(language);
        ASSERT_TRUE(IsChineseLanguage());
      }
      printer_.SetPrinter(c.printer);
      printer_.SetPaper(c.paper);
      for (unsigned kind : {REPORT_ANALYSIS, REPORT_RECORD}) {
        {
          PrintReportManager job;
          ReportRequest request = Request(kind, 2, 2);
          ASSERT_EQ(1, job.StartJob(request));
          PegBitmapRecord* bitmap = job.RenderPage(1);
          ASSERT_NE(nullptr, bitmap);
          EXPECT_EQ(c.width, bitmap->width);
          EXPECT_EQ(c.height, bitmap->height);
          kit_.screen->DeleteBitmap(bitmap);
        }

        std::vector<PageText> texts = PageTexts(Request(kind, 2, 2));
        EXPECT_GT(texts.size(), 60u);
        EXPECT_EQ(c.groups, groups_);
        EXPECT_EQ(chinese && c.printer == PRINTER_DPU414 ? 0 : 3, charts_);
        for (const PageText& t : texts) {
          EXPECT_LT(t.drawnRight, c.width) << t.text;
          EXPECT_LE(t.rect.top + 8, c.height) << t.text;
        }
      }
    }
  }
}
}  // namespace
