#pragma once

#include <cstdint>
#include <string>

class CZunIStm;
class CZunOStm;

/// A message of the game server's protocol. Message.h makes one from a body.
class CZunPacket {
public:
    virtual ~CZunPacket() = default;

    virtual int32_t GetPacketID() const = 0;
    /// The class's name, for the log.
    virtual const char* GetName() const = 0;
    virtual int32_t GetVersion() const { return 0; }
    /// False for the messages that set up or keep the link. Nothing consults it.
    virtual bool IsBack() const { return true; }
    /// Whether sending it writes a line to the log.
    virtual bool IsPrintLog() const { return false; }

    /// False when the body is too short for its fields and counts.
    virtual bool Read(CZunIStm& body, int32_t version) = 0;
    /// Answers the number of bytes written.
    virtual size_t Write(CZunOStm& body) const = 0;
    /// What the game does when the message arrives. Runs on the main thread.
    virtual void Execute() = 0;

    // Not called by the game.
    virtual std::string GetMsgTxt() const { return {}; }

    int32_t serial = 0;
};

/// Sends at once, or drops the message while the link is not up. False when there is no connection at all.
bool NtfSendMsg(const CZunPacket& message);
