/*
 * Checks the time stamp, the length limit and the console copy of log lines, with the clock fixed
 * so that whole lines can be compared.
 */
#include "GavoUtil/Log.h"

#include <gmock/gmock.h>

#include "GavoUtil/BuildSwitches.h"
#include "GavoUtil/Clock.h"
#include "engine/base/Clock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TimeZone.h"

using testing::ElementsAre;
using testing::EndsWith;

TEST(Log, StampsTheServersTimeAndTreatsTextAsData) {
    // Set before the date is turned into seconds, since both that and the stamp depend on the time
    // zone.
    UseBeijingTime();
    const int64_t device = NtfMakeTM(2016, 5, 20, 23, 59, 0);
    engine::clock::useSteppedTime(device);
    const LogCapture log;

    // 23:59:00 plus 100 seconds is 00:00:40 on the next day.
    RefSCTmDif(device + 100);
    EXPECT_EQ(GetZnTMSec(), 40);
    ZunPrint(CZnLogLvl::Info, "%s", "100%s%n");
    ClearSCTmDif();
    ZunPrint(CZnLogLvl::Info, "%s", std::string(2000, 'x').c_str());
    EXPECT_THAT(log.lines, ElementsAre("05-21 00:00:40: 100%s%n", "05-20 23:59:00: " + std::string(1023, 'x')));
}

TEST(Log, FeedsTheConsoleOnlyWhenItIsOn) {
    const LogCapture log;
    ZunDebugLogA(CZnLogLvl::Debug, "off");
    g_switches.logLayer = true;
    ZunDebugLogA(CZnLogLvl::Debug, "on");
    // The switches are global, so they are put back for later tests.
    g_switches = {};
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(GetTempDebug(), ElementsAre(EndsWith(": on")));
    // The call before took the lines out.
    EXPECT_TRUE(GetTempDebug().empty());
}
