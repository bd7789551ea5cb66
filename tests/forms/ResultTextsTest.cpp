/*
 * Checks the functions that turn result bits into severities, flag letters, message lines and unit
 * names. Severity depends on the value's own bits and on the switches in
 * SetupData.Ident.BoldDisplay, which are global; the fixture clears them around each test and
 * selects English, since the expected lines are English texts. The line functions write into a
 * string that the caller passes, and the tests empty it before using it again.
 */
#include "forms/ResultTexts.h"

#include <gtest/gtest.h>

#include <iterator>

#include "data/Globals.h"
#include "data/ResultBits.h"
#include "texts/Languages.h"

namespace {

class ResultTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        for (auto& word : SetupData.Ident.BoldDisplay) word = 0;
    }
    void TearDown() override {
        for (auto& word : SetupData.Ident.BoldDisplay) word = 0;
    }
};

TEST_F(ResultTextsTest, SeverityCombinesItsBits) {
    // A missing value is bold with every switch off, whereas an over-range value needs its own
    // switch.
    ParamValue noValue{0, PARAM_NO_VALUE};
    EXPECT_EQ(ResultSeverity(noValue), SEVERITY_BOLD);
    ParamValue over{0, PARAM_OVER_RANGE};
    EXPECT_EQ(ResultSeverity(over), 0);
    SetupData.Ident.BoldDisplay[BOLD_OVER_RANGE] = 1;
    EXPECT_EQ(ResultSeverity(over), SEVERITY_BOLD);

    // The doubtful bit makes the value rejected, and the bold bit is added to that, so the two
    // severities can appear together.
    ParamValue rejected{1, static_cast<uint16_t>(PARAM_DOUBTFUL | PARAM_FLAG_D)};
    SetupData.Ident.BoldDisplay[BOLD_REJECT] = 1;
    SetupData.Ident.BoldDisplay[BOLD_DIL] = 1;
    EXPECT_EQ(ResultSeverity(rejected), SEVERITY_REJECTED | SEVERITY_BOLD);

    ParamValue high{1, PARAM_PANIC_HIGH};
    EXPECT_EQ(ResultSeverity(high), 0);
    // Only the first letter set counts: D with DIL off hides an H with PANIC HIGH on.
    SetupData.Ident.BoldDisplay[BOLD_DIL] = 0;
    SetupData.Ident.BoldDisplay[BOLD_PANIC_HIGH] = 1;
    EXPECT_EQ(ResultSeverity(high), SEVERITY_BOLD);
    ParamValue both{1, static_cast<uint16_t>(PARAM_FLAG_D | PARAM_PANIC_HIGH)};
    EXPECT_EQ(ResultSeverity(both), 0);
}

// Each letter alone makes the value bold exactly when its own switch is on; with two letters the
// first in the order D, H, h, l, L decides.
TEST_F(ResultTextsTest, EachLetterFollowsItsOwnSwitch) {
    const struct {
        uint16_t bit;
        unsigned bold;
    } letters[] = {{PARAM_FLAG_D, BOLD_DIL},
                   {PARAM_PANIC_HIGH, BOLD_PANIC_HIGH},
                   {PARAM_HIGH, BOLD_LIMIT_HIGH},
                   {PARAM_LOW, BOLD_LIMIT_LOW},
                   {PARAM_PANIC_LOW, BOLD_PANIC_LOW}};
    for (size_t i = 0; i < std::size(letters); ++i) {
        SCOPED_TRACE(i);
        // The inner loops leave switches changed, so each letter starts again from a cleared
        // table.
        for (auto& word : SetupData.Ident.BoldDisplay) word = 0;
        // Every other switch on: only the letter's own counts.
        for (size_t j = 0; j < std::size(letters); ++j) SetupData.Ident.BoldDisplay[letters[j].bold] = j != i;
        EXPECT_EQ(ResultSeverity({1, letters[i].bit}), 0);
        SetupData.Ident.BoldDisplay[letters[i].bold] = 1;
        EXPECT_EQ(ResultSeverity({1, letters[i].bit}), SEVERITY_BOLD);
        // Each later letter is paired with this one. For D and H, first DIL is off and PANIC HIGH
        // on, giving 0; then the two are swapped, giving bold. The last line turns the second
        // switch on again for the next pair.
        for (size_t j = i + 1; j < std::size(letters); ++j) {
            SetupData.Ident.BoldDisplay[letters[i].bold] = 0;
            EXPECT_EQ(ResultSeverity({1, static_cast<uint16_t>(letters[i].bit | letters[j].bit)}), 0) << j;
            SetupData.Ident.BoldDisplay[letters[i].bold] = 1;
            SetupData.Ident.BoldDisplay[letters[j].bold] = 0;
            EXPECT_EQ(ResultSeverity({1, static_cast<uint16_t>(letters[i].bit | letters[j].bit)}), SEVERITY_BOLD) << j;
            SetupData.Ident.BoldDisplay[letters[j].bold] = 1;
        }
    }
}

// The first character is a star for a doubtful value and otherwise a space, followed by the letter
// if there is one. Over range gives a lone D without that leading character. With both low bits
// set the letter is L, although for severity PARAM_LOW decides.
TEST_F(ResultTextsTest, FlagLetters) {
    EXPECT_EQ(FlagLettersText({0, PARAM_NO_VALUE}), u" ");
    EXPECT_EQ(FlagLettersText({0, PARAM_OVER_RANGE}), u"D");
    EXPECT_EQ(FlagLettersText({0, static_cast<uint16_t>(PARAM_DOUBTFUL | PARAM_PANIC_HIGH)}), u"*H");
    EXPECT_EQ(FlagLettersText({0, 0}), u" ");
    EXPECT_EQ(FlagLettersText({0, static_cast<uint16_t>(PARAM_LOW | PARAM_PANIC_LOW)}), u" L");
    EXPECT_EQ(FlagLettersText({0, PARAM_HIGH}), u" h");
}

TEST_F(ResultTextsTest, AlarmAndStateLines) {
    std::u16string line;
    // Flags of one group are joined without a gap, and a space follows the FL and FR groups. That
    // is why "FR2 " ends in a space when no FP flag comes after it.
    AlarmFlagsText(ALARM_FL1 | ALARM_FL3 | ALARM_FR1 | ALARM_FP2, line);
    EXPECT_EQ(line, u"FLAGS:FL1FL3 FR1 FP2");
    line.clear();
    AlarmFlagsText(ALARM_FL1 | ALARM_FR2, line);
    EXPECT_EQ(line, u"FLAGS:FL1 FR2 ");
    line.clear();
    // The startup that was not done hides the failed one, and INS_T is written before INS_H with
    // no space between them.
    StateMessagesText(ALARM_STARTUP_NOT_DONE | ALARM_STARTUP_FAILED | ALARM_QC_FAILED | ALARM_INS_H | ALARM_INS_T,
                      line);
    EXPECT_EQ(line, u"STARTUP NOT DONE QC FAILED INS_TINS_H");
}

TEST_F(ResultTextsTest, InterpretiveLines) {
    std::u16string line;
    // The no-interpretation bit suppresses the leucocytosis message that the other bit would give.
    WbcMessagesText(WBC_NO_INTERPRETATION | WBC_LEU_HIGH, line);
    EXPECT_EQ(line, u"IMPOSSIBLE INTERPRETATION ");
    line.clear();
    WbcMessagesText(WBC_LEU_HIGH | WBC_GRA_LOW | WBC_EOS_HIGH, line);
    EXPECT_EQ(line, u"LEUCOCYTOSIS GRANULOPENIA ");
    line.clear();
    // The line follows a fixed order of messages: size classes ending in CYTES come first, then
    // the graded MICROCYTOSIS or MACROCYTOSIS, then ANISOCYTOSIS.
    RbcMessagesText(RBC_MICRO | RBC_MACR_GRADE1 | RBC_ANIS_GRADE1, line);
    EXPECT_EQ(line, u"MICROCYTES MACROCYTOSIS ANISOCYTOSIS");
    line.clear();
    RbcMessagesText(RBC_MICR_GRADE1 | RBC_MACRO, line);
    EXPECT_EQ(line, u"MACROCYTES MICROCYTOSIS ");
    line.clear();
    PltMessagesText(PLT_THR_LOW | PLT_CELLD, line);
    EXPECT_EQ(line, u"THROMBOPENIA CELL DEBRIS");
}

TEST_F(ResultTextsTest, UnitNames) {
    EXPECT_EQ(std::u16string(TextById(UnitNameId(PARAM_HGB, 2))), u"mmol/l");
    EXPECT_EQ(std::u16string(TextById(UnitNameId(PARAM_PLT, 3))), u"10^4/µl");
    EXPECT_EQ(std::u16string(TextById(UnitNameId(PARAM_PCT, 1))), u"cl/l");
    // A parameter or unit number outside the tables gives NO_TEXT instead of reading past them.
    EXPECT_EQ(UnitNameId(33, 0), NO_TEXT);
    EXPECT_EQ(UnitNameId(0, 4), NO_TEXT);
}

TEST_F(ResultTextsTest, BlankTexts) {
    EXPECT_EQ(IsBlankText(u"   ", 10), 1);
    EXPECT_EQ(IsBlankText(u"  a", 10), 0);
    // The second argument limits how many characters are looked at: with 2, the a in third place
    // is not reached. Only spaces count as blank, so a tab does not.
    EXPECT_EQ(IsBlankText(u"  a", 2), 1);
    EXPECT_EQ(IsBlankText(u"", 5), 1);
    EXPECT_EQ(IsBlankText(u"a", 0), 1);
    EXPECT_EQ(IsBlankText(u"\t", 5), 0);
    EXPECT_EQ(IsBlankText(nullptr, 5), 1);
}

}  // namespace
