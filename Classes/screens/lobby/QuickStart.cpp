/*
 * Raises the wait notice before it posts the join request for quick start.
 */
#include "screens/lobby/QuickStart.h"

#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"

void QuickStart() {
    constexpr float kPatienceSeconds = 5;
    NtfBeginWait("正在准备牌桌 ...", kPatienceSeconds);
    CZnCSQuik::PostToSever(JoinKind::QuickStart);
}
