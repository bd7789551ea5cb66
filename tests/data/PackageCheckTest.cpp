/*
 * Tests whether a package text is accepted by its kind, its target and, for applications, its
 * version. The version rule depends on the global UserLevel, which has to be set before the call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/Globals.h"
#include "data/InstrumentState.h"
#include "data/exchange/PackageCheck.h"

namespace {

// UserLevel keeps this value after the call.
int Application(const std::string& text, std::uint8_t level) {
    UserLevel = level;
    return CheckApplicationPackage(text.c_str(), text.size());
}

}  // namespace

// For USER_LEVEL_BIO 2.0.3 passes and 2.0.2 does not, while USER_LEVEL_TEC may load the older one.
// Kind, target and a version line are required even then, and K180 does not count as K18.
TEST(CheckApplicationPackage, VersionAndTarget) {
    struct Case {
        const char* text;
        std::uint8_t level;
        int accepted;
    } cases[] = {
        {"DEF_APPLI\rTGT=K18\rVER=2.0.3\rREL=002\r", USER_LEVEL_BIO, 1},
        {"DEF_APPLI\rTGT=K18\rVER=2.1.0\r", USER_LEVEL_USR, 1},
        {"DEF_APPLI\rTGT=K18\rVER=2.0.2\r", USER_LEVEL_BIO, 0},
        {"DEF_APPLI\rTGT=K18\rVER=2.0.2\r", USER_LEVEL_TEC, 1},
        {"DEF_APPLI\rTGT=K18\rVER=2.0.10\r", USER_LEVEL_BIO, 0},
        {"DEF_APPLI\rTGT=K22\rVER=2.0.3\r", USER_LEVEL_TEC, 0},
        {"DEF_APPLI\rTGT=K180\rVER=2.0.3\r", USER_LEVEL_TEC, 0},
        {"DEF_DRV\rTGT=K18\rVER=2.0.3\r", USER_LEVEL_TEC, 0},
        {"DEF_APPLI\rVER=2.0.3\r", USER_LEVEL_TEC, 0},
        {"DEF_APPLI\rTGT=K18\r", USER_LEVEL_TEC, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Application(c.text, c.level), c.accepted) << c.text;
    std::string text = "TGT=K18 VER=3.0 DEF_APPLI";
    UserLevel = USER_LEVEL_BIO;
    // One character less leaves DEF_APPL, so the given size bounds the search, not the terminating
    // zero.
    EXPECT_EQ(CheckApplicationPackage(text.c_str(), text.size() - 1), 0);
    EXPECT_EQ(CheckApplicationPackage(nullptr, 10), 0);
}

TEST(CheckDriverPackage, NameAndTarget) {
    std::string good = "DEF_DRV\rTGT K18\rVER 1.0\r";
    EXPECT_EQ(CheckDriverPackage(good.c_str(), good.size()), 1);
    // The target has to match as a whole word; VT18 is not K18.
    std::string other = "DEF_DRV;TGT;VT18";
    EXPECT_EQ(CheckDriverPackage(other.c_str(), other.size()), 0);
    std::string application = "DEF_APPLI;TGT;K18";
    EXPECT_EQ(CheckDriverPackage(application.c_str(), application.size()), 0);
}
