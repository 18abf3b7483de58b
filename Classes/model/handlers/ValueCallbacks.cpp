// What follows when the server changes one of the own player's values. These reach up into the stage and the screens.

#include "GavoUtil/Clock.h"
#include "model/player/ValueWatch.h"

namespace {

void NtfRefLocalTM(CZnVType, int64_t serverTime) {
    RefSCTmDif(serverTime);
}

}  // namespace

void RegAllPropDTProc() {
    RegZunPropDTProc(CZnVType::ServerTime, NtfRefLocalTM);
}
