// The roads from the services menu to the error log, the hydraulics and the mechanics screens:
// every access level takes them, and none asks anything on the way.

#include <gtest/gtest.h>

#include "LogFixture.h"
#include "data/Globals.h"
#include "ids/ProgramIds.h"
#include "service/WinServices.h"

namespace {

class ServiceRoadsTest : public LogFixture {};

TEST_F(ServiceRoadsTest, EveryLevelOpensTheServiceTools) {
    struct Road {
        uint16_t command;
        uint16_t opened;
    };
    const Road roads[] = {
        {MSG_LOG_ERRORS, WID_LOG_ERRORS}, {MSG_HYDRAULICS, WID_HYDRAULICS}, {MSG_MECHANICS, WID_MECHANICS}};
    for (uint8_t level : {USER_LEVEL_USR, USER_LEVEL_NUL, USER_LEVEL_BIO, USER_LEVEL_TEC}) {
        UserLevel = level;
        auto* services = Open<WinServices>();
        for (const Road& road : roads) {
            services->HandleMessage(PegMessageRecord(road.command, services));
            Pump();
            EXPECT_EQ(Current(), road.opened) << int(level) << " " << road.command;
            EXPECT_FALSE(Shown(WID_PROMPT)) << int(level);
            // The wait box of the error log is gone once the screen stands.
            EXPECT_EQ(manager_->First()->Id(), WID_NAVIG) << int(level);
            if (Current() == road.opened) manager_->DestroyThing(navigation_->First());
            Pump();
        }
        manager_->DestroyThing(services);
        Pump();
    }
}

}  // namespace
