/*
 * Builds the table from message ids to factories. NtfRegMsgGen fills it from the ReceivedMessages
 * list, and CreatePacket then makes an empty message for an id, ready for Read to fill.
 */
#include "protocol/Registry.h"

#include "GavoUtil/Log.h"
#include "protocol/ReceivedMessages.h"

namespace {

// The list is passed only for its type, from which the message classes are deduced; each gets one
// factory.
template <class... Messages>
void Register(CZunGenMng& registry, MessageList<Messages...> /*all*/) {
    (registry.RegPacketGen(std::make_unique<Factory<Messages>>()), ...);
}

}  // namespace

void CZunGenMng::RegPacketGen(std::unique_ptr<CZunPacketGen> factory) {
    // Read before the move, which leaves the pointer null.
    const int32_t id = factory->GetPacketID();
    factories_[id] = std::move(factory);
}

std::unique_ptr<CZunPacket> CZunGenMng::CreatePacket(int32_t id) const {
    const auto factory = factories_.find(id);
    return factory == factories_.end() ? nullptr : factory->second->CreatePacket();
}

void NtfRegMsgGen(CZunGenMng& registry) {
    ZunDebugLogA(CZnLogLvl::Info, "----> Begin Reg Msg Factory, ...\n");
    Register(registry, ReceivedMessages{});
    ZunDebugLogA(CZnLogLvl::Info, "----> End Reg Msg Factory\n");
}
