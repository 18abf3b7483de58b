// What the game does about each server notification. These reach up into the stage and the screens.

#include "model/flow/Notifications.h"

namespace {

ThenTip Ignore(const CNtfInI&, const CNtfArgLcl&) {
    return ThenTip::No;
}

}  // namespace

void RegAllNetMsgEvn() {
    NtfRegNetMsgEvn("OnNtfAccJoin", Ignore);
    NtfRegNetMsgEvn("OnNtfSendEnd", Ignore);
}
