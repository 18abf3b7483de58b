#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/ServerList.h"
#include "net/socket/Socket.h"
#include "net/stream/InputStream.h"

class CZunGenMng;
class CZunPacket;
enum class WakeType : int32_t;

/// What the connection needs from the game above it.
class LinkOwner {
public:
    virtual ~LinkOwner() = default;

    virtual std::string AccountName() const = 0;
    virtual int NetKey() const = 0;
    /// Whether the main state is current. Only then is a lost link restored.
    virtual bool IsInGame() const = 0;
    /// Shows the busy indicator, without a time-out.
    virtual void ShowWait(const std::string& text) = 0;
    /// A lost link is back and the server has been asked to go on.
    virtual void OnResumed() = 0;
};

/// The one connection with the game server. It never blocks and has no thread: the stage calls NtfApplyMsg,
/// UpdateNet and IsMsgBxActive every frame. docs/protocol.md describes its life.
class CZunNetAsio2 {
public:
    using Messages = std::vector<std::unique_ptr<CZunPacket>>;

    explicit CZunNetAsio2(LinkOwner& owner);
    ~CZunNetAsio2();

    /// Reads "GavoSvrList.csv". False when that gives no server.
    bool GenSvrList();
    const std::vector<CZnSvrUrl>& Servers() const { return servers_; }
    const CZnSvrUrl* GetSvrUrl(int serverId) const;
    /// The server's address and, as the result, its port; a local address for an unknown server.
    uint16_t GetSvrInfor(int serverId, std::string& host) const;

    /// Arms the connection; the next UpdateNet connects.
    void InitNetAsio(std::string_view host, uint16_t port);
    /// Receives once, then runs every complete message in arrival order.
    void NtfApplyMsg();
    /// Sends the heartbeat or attempts to connect, when either is due.
    void UpdateNet();
    /// Whether the network-error box is to be shown. Asking clears it.
    bool IsMsgBxActive();

    /// Whether the server has accepted the link.
    bool IsConnected() const { return connected_; }
    /// Whether connecting is over, with success or without.
    bool IsFailed() const { return connected_ || tries_left_ < 0; }

    /// Drops the message unless the link is up.
    void NtfPackMsg(const CZunPacket& message);

    void NtfRcvBeat();
    void OnRecvAccept(bool accepted);

    /// Closes the socket. While the connection is armed it will connect again.
    void NtfDisconnect(bool showErrorBox);
    /// Disarms, leaving the socket as it is.
    void ClearState();
    /// Stops for good, without the box.
    void shutdown_net();
    /// Disarms and forgets the socket without closing it.
    void NtfDisconnectIgnore();
    /// After a broken pipe: reconnects in the main state, gives up outside it.
    void Resetconnect();

    /// The application goes to the background, and comes back.
    void NtfSleep();
    void NtfWakeup();

private:
    /// Decodes every complete frame of the ring. False when the stream cannot be followed any further.
    bool DoTranslate(Messages& messages);
    void OnReceiveEnded(bool peerClosed);
    void SendHeartbeat();
    /// Ends a link on which a frame's body has stopped coming, as a lost heartbeat does.
    void OnStalledFrame();
    void SendResume();
    void CatchError();
    bool NtfReconnect();
    void BeginRestoring();
    void NtfBack();
    void GiveUp();

    LinkOwner& owner_;
    CZunSocket socket_;
    std::vector<char> scratch_;
    CZunIStm ring_;
    std::unique_ptr<CZunGenMng> registry_;
    std::vector<CZnSvrUrl> servers_;

    bool running_ = false;
    bool connected_ = false;
    bool reconnecting_ = false;
    bool error_box_pending_ = false;
    int tries_left_ = 1;

    // In steady seconds: the server's time arrives in mid-connection and would make these jump.
    double next_beat_ = 0;
    std::optional<double> unanswered_beat_;
    std::optional<double> last_attempt_;
    // Frames taken whole from the ring: in all, and when the last heartbeat on this link went out.
    uint64_t frames_decoded_ = 0;
    std::optional<uint64_t> frames_at_beat_;
};

/// Null outside the stage's life.
extern std::unique_ptr<CZunNetAsio2> g_GmNet2;
/// What the next resume message reports.
extern WakeType g_wake_type;

/// Defined with the message handlers, since it ties the connection to the game.
void CreateClientNet();
void DestroyClientNet();

void NtfAppSleep();
void NtfAppWakeup();
