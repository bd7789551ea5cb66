// Every offered language: log in and capture the main menu, whose buttons show that language's texts.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "host/ScriptRunner.h"
#include "kit/PegWideText.h"
#include "shell/MainWindow.h"
#include "ids/ProgramIds.h"
#include "texts/Languages.h"
#include "texts/TextCatalogue.h"

namespace fs = std::filesystem;

namespace {

// Gives the label of the first menu row with this command, as UTF-8 because it goes into the
// script text. Taking it from the menu's own table keeps the expected text in step with the menu.
// A command without a row gives an empty string.
std::string MenuText(uint32_t language, uint16_t command) {
    for (const FieldDescriptor& row : MainMenuTable)
        if (row.command == command) return Utf16ToUtf8(TextByIdInLanguage(row.labelText, language));
    return {};
}

TEST(LanguageScenario, EachOfferedLanguageShowsItsMainMenu) {
    const fs::path folder = fs::temp_directory_path() / ("korvex-languages-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The last index is itself a valid position, hence the <=. A position in the list is not the
    // language's number: the number comes from LanguageFromListIndex, and the setting and the
    // capture name use that.
    for (int position = 0; position <= LastLanguageListIndex(); ++position) {
        const int language = LanguageFromListIndex(static_cast<uint8_t>(position));
        const std::string capture = "MAIN_" + std::to_string(language) + ".bmp";
        // The clock line has to stand before the first tick, since the runner refuses it
        // afterwards.
        const std::string script =
            "clock 2026-04-01 18:35\n"
            "set LANGUAGE " +
            std::to_string(language) +
            "\n"
            "tick 40\n"
            "tap 188 77\n"
            "expect-screen 203\n"
            "expect-text " +
            MenuText(language, MSG_RUN_SAMPLE) +
            "\n"
            "expect-text " +
            MenuText(language, MSG_RESULTS) +
            "\n"
            "capture " +
            capture +
            "\n"
            "expect-file " +
            capture + "\n";
        std::ostringstream out, err;
        ScriptRunner runner(out, err);
        runner.SetCaptureFolder(folder.string());
        ASSERT_TRUE(runner.Load(script, "language.script"));
        // An EXPECT, so one failing language does not keep the others from being tried.
        EXPECT_EQ(runner.Run(), ScriptRunner::OK) << "language " << language << "\n" << err.str();
        EXPECT_TRUE(fs::exists(folder / capture)) << capture;
    }
    fs::remove_all(folder);
}

}  // namespace
