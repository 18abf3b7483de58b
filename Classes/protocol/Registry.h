#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "protocol/Packet.h"

/// Makes the messages of one id.
class CZunPacketGen {
public:
    virtual ~CZunPacketGen() = default;

    virtual const char* GetName() const = 0;
    virtual int32_t GetPacketID() const = 0;
    virtual std::unique_ptr<CZunPacket> CreatePacket() const = 0;
};

template <class MessageClass>
class Factory final : public CZunPacketGen {
public:
    const char* GetName() const override { return MessageClass::kName; }
    int32_t GetPacketID() const override { return MessageClass::kPacketId; }
    std::unique_ptr<CZunPacket> CreatePacket() const override { return std::make_unique<MessageClass>(); }
};

/// The factories, by message id.
class CZunGenMng {
public:
    /// Replaces an earlier factory of the same id.
    void RegPacketGen(std::unique_ptr<CZunPacketGen> factory);
    /// Null for an id without a factory.
    std::unique_ptr<CZunPacket> CreatePacket(int32_t id) const;

private:
    std::map<int32_t, std::unique_ptr<CZunPacketGen>> factories_;
};

/// Registers every message that the client can receive.
void NtfRegMsgGen(CZunGenMng& registry);
