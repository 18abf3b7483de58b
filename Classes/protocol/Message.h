/*
 * Makes a packet class out of a body struct and a name, so that a new message needs little more
 * than its body. The id comes from the body, and the two id lists here decide what IsBack and
 * IsPrintLog answer. Read and Write leave the bytes to the codec, and a derived class adds its
 * reaction in Execute.
 */
#pragma once

#include <algorithm>
#include <utility>

#include "protocol/Packet.h"
#include "protocol/wire/Codec.h"

/// A string literal as a template argument.
template <size_t Size>
struct MessageName {
    constexpr MessageName(const char (&name)[Size]) {
        // Size counts the closing zero, so the copy is a complete C string: "Tip" has a Size of 4.
        std::copy_n(name, Size, text);
    }  // NOLINT(google-explicit-constructor)
    // Must stay public, because a class type can be a template argument only if its members are.
    char text[Size]{};
};

constexpr bool IsLinkMessage(MessageId id) {
    using enum MessageId;
    return id == AccountLogin || id == GameLogin || id == Sleep || id == Heartbeat;
}

constexpr bool IsRoundMessage(MessageId id) {
    using enum MessageId;
    return id == Picked || id == RoundOver || id == PickTime || id == NewRound || id == WillDeal || id == JoinTable ||
           id == RefreshTable;
}

/// The message that carries a body. It does nothing on arrival unless a derived class overrides Execute.
template <class BodyType, MessageName Name>
class Message : public CZunPacket {
public:
    using Body = BodyType;
    static constexpr const char* kName = Name.text;
    static constexpr auto kPacketId = static_cast<int32_t>(Body::kId);

    Message() = default;
    explicit Message(Body content) : body(std::move(content)) {}

    int32_t GetPacketID() const override { return kPacketId; }
    const char* GetName() const override { return kName; }
    bool IsBack() const override { return !IsLinkMessage(Body::kId); }
    bool IsPrintLog() const override { return IsRoundMessage(Body::kId); }

    bool Read(CZunIStm& stream, int32_t /*version*/) override {
        auto read = ReadBody<Body>(stream);
        // A failed read leaves the former body untouched.
        if (read) body = std::move(*read);
        return read.has_value();
    }
    size_t Write(CZunOStm& stream) const override { return WriteBody(stream, body); }
    void Execute() override {}

    Body body{};

protected:
    // The answer of NtfSendMsg is not passed on, so the caller does not learn whether there was a
    // connection.
    static void Post(Body content) { NtfSendMsg(Message(std::move(content))); }
};
