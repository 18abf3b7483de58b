// The connection speaks a few messages itself, so this file looks up into protocol/.

#include "net/Connection.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "GavoUtil/FileData.h"
#include "GavoUtil/Log.h"
#include "GavoUtil/formats/Csv.h"
#include "engine/base/Clock.h"
#include "net/PostThread.h"
#include "net/stream/Frame.h"
#include "net/stream/ReceivedChunk.h"
#include "protocol/Registry.h"
#include "protocol/client/AccountSenders.h"

std::unique_ptr<CZunNetAsio2> g_GmNet2;
WakeType g_wake_type = WakeType::None;

namespace {

constexpr double kFirstBeatSeconds = 8;
constexpr double kBeatSeconds = 3;
constexpr double kConnectSeconds = 15;
constexpr int kConnectTries = 1;

constexpr size_t kMaxReceivePerFrame = 40'960;
constexpr int kSendBufferSize = 4096;
constexpr int kReceiveBufferSize = 0x50000;
/// Beyond this backlog the peer is not reading, and further messages are dropped as on a link that is down.
constexpr size_t kMaxUnsentSize = CZunIStm::kDefaultCapacity;
constexpr int kSendFlags = MSG_DONTROUTE;

double Now() {
    return engine::clock::steadySeconds();
}

/// Frames a message and answers the frame's size.
size_t NtfSendPacket(CZunSocket& socket, const CZunPacket& message) {
    CZunOStm body;
    message.Write(body);
    const FrameHeader header{.id = message.GetPacketID(), .serial = message.serial, .version = message.GetVersion()};
    const std::string frame = MakeFrame(header, std::move(body));
    socket.SendWhole(frame, kSendFlags);
    return frame.size();
}

}  // namespace

CZunNetAsio2::CZunNetAsio2(LinkOwner& owner)
    : owner_(owner), scratch_(kMaxReceivePerFrame), registry_(std::make_unique<CZunGenMng>()) {
    g_wake_type = WakeType::None;
    NtfRegMsgGen(*registry_);
}

CZunNetAsio2::~CZunNetAsio2() = default;

bool CZunNetAsio2::GenSvrList() {
    CZunCsvUtl csv;
    load_table(csv, "GavoSvrList.csv");
    servers_ = ReadServerList(csv);
    return !servers_.empty();
}

const CZnSvrUrl* CZunNetAsio2::GetSvrUrl(int serverId) const {
    const auto server = std::ranges::find(servers_, serverId, &CZnSvrUrl::id);
    return server == servers_.end() ? nullptr : &*server;
}

uint16_t CZunNetAsio2::GetSvrInfor(int serverId, std::string& host) const {
    constexpr uint16_t kLocalPort = 9080;
    const CZnSvrUrl* server = GetSvrUrl(serverId);
    host = server ? server->host : "127.0.0.1";
    return server ? server->port : kLocalPort;
}

// Connecting

void CZunNetAsio2::InitNetAsio(std::string_view host, uint16_t port) {
    ClearState();
    NtfRcvBeat();
    OnRecvAccept(false);
    socket_.SocketClose();
    socket_.SetHostServer(host, port);
    running_ = true;
}

void CZunNetAsio2::UpdateNet() {
    if (!running_) return;
    if (!connected_) {
        if (!last_attempt_ || Now() - *last_attempt_ >= kConnectSeconds) NtfReconnect();
    } else if (Now() >= next_beat_) {
        SendHeartbeat();
    } else if (socket_.UnsentSize() > 0) {
        socket_.Flush(kSendFlags);
        CatchError();
    }
}

bool CZunNetAsio2::NtfReconnect() {
    --tries_left_;
    const char* host = socket_.Host().c_str();
    ZunDebugLogA(CZnLogLvl::Debug, "--> NtfRecon(): Connecting ..., TryLeft = %d, Url = %s, Port = %d\n", tries_left_,
                 host, socket_.Port());
    if (tries_left_ < 0) {
        GiveUp();
        return false;
    }

    last_attempt_ = Now();
    error_box_pending_ = false;
    ring_.Clear();
    socket_.CreateSocket();
    socket_.SetNonBlocking(true);
    socket_.SetNonDelay(true);
    socket_.SetSendBufferSize(kSendBufferSize);
    socket_.SetReceiveBufferSize(kReceiveBufferSize);
    if (!socket_.ConnectToServer()) socket_.SocketClose();
    return true;
}

void CZunNetAsio2::OnRecvAccept(bool accepted) {
    connected_ = accepted;
    const char* host = socket_.Host().c_str();
    if (!accepted) {
        ZunDebugLogA(CZnLogLvl::Info, "--> OnRecvAccept(): Connect closed, Url = %s, Port = %d\n", host,
                     socket_.Port());
        return;
    }

    last_attempt_.reset();
    NtfRcvBeat();
    next_beat_ = Now() + kFirstBeatSeconds;
    frames_at_beat_.reset();
    ZunDebugLogA(CZnLogLvl::Info, "--> OnRecvAccept(): Connect successfully, Url = %s, Port = %d\n", host,
                 socket_.Port());
    if (!reconnecting_ || !owner_.IsInGame()) return;

    ZunDebugLogA(CZnLogLvl::Debug, "--> OnRecvAccept() call NtfBack()\n");
    owner_.ShowWait("正在返回游戏 ...");
    reconnecting_ = false;
    NtfBack();
    owner_.OnResumed();
}

// Receiving

void CZunNetAsio2::NtfApplyMsg() {
    if (!running_ || !socket_.IsSocketValid()) return;
    // The ring always has room: a frame that would fill it has been decoded or refused.
    const int count = socket_.Receive(std::span(scratch_).first(std::min(scratch_.size(), ring_.GetLeftLen())));
    if (count == kSocketWouldBlock) return;
    if (count <= 0) return OnReceiveEnded(count == 0);

    const CZunRecv chunk({scratch_.data(), static_cast<size_t>(count)});
    if (!ring_.AttachData(chunk.Bytes())) ZunDebugLogA(CZnLogLvl::Error, "---> AttachData: dwLen = %d\n", count);
    Messages messages;
    const bool inStep = DoTranslate(messages);
    for (const auto& message : messages) message->Execute();
    NtfRcvBeat();
    if (!inStep) {
        ZunDebugLogA(CZnLogLvl::Error, "---> A frame states an impossible length\n");
        GiveUp();
    }
}

bool CZunNetAsio2::DoTranslate(Messages& messages) {
    const auto onFrame = [&](const FrameHeader& header, CZunIStm& body) {
        ++frames_decoded_;
        std::unique_ptr<CZunPacket> message = registry_->CreatePacket(header.id);
        if (!message) return;
        if (!message->Read(body, header.version)) {
            ZunDebugLogA(CZnLogLvl::Warn, "---> Dropped %s: malformed body of %d bytes\n", message->GetName(),
                         header.length);
        } else {
            message->serial = header.serial;
            messages.push_back(std::move(message));
        }
    };
    return DecodeFrames(ring_, onFrame);
}

void CZunNetAsio2::OnReceiveEnded(bool peerClosed) {
    if (connected_) {
        // A link that the server has closed takes every later request without a word, so in the game it is
        // restored now, as after a broken pipe, before the player acts on it.
        Resetconnect();
    } else if (peerClosed && !owner_.IsInGame()) {
        GiveUp();
    } else {
        socket_.SocketClose();  // The attempt has failed; UpdateNet says so when its time is up.
    }
}

void CZunNetAsio2::NtfRcvBeat() {
    unanswered_beat_.reset();
    tries_left_ = kConnectTries;
}

// Sending

void CZunNetAsio2::NtfPackMsg(const CZunPacket& message) {
    if (!connected_ || !socket_.IsSocketValid()) return;
    if (socket_.UnsentSize() > kMaxUnsentSize) {
        ZunDebugLogA(CZnLogLvl::Warn, "---> Dropped %s: the server is not reading\n", message.GetName());
        return;
    }
    NtfSendPacket(socket_, message);
    CatchError();

    const int id = message.GetPacketID();
    if (message.IsPrintLog()) {
        ZunDebugLogA(CZnLogLvl::Info, "--> {0x0000FFSend Msg: ID = %d, Serial = %d, Nm = %s}\n", id, message.serial,
                     message.GetName());
    }
}

void CZunNetAsio2::CatchError() {
    if (GetSocketErrorCode() == EPIPE) {
        Resetconnect();
    } else if (CZunSocket::TryCatchError()) {
        GiveUp();
    }
}

void CZunNetAsio2::SendHeartbeat() {
    next_beat_ = Now() + kBeatSeconds;
    // Every heartbeat is answered with a frame. When none has come whole since the last one, and bytes wait for the
    // rest of theirs, a damaged header has announced a body that is not coming, and the link cannot be followed.
    const bool stalled = frames_at_beat_ == frames_decoded_ && ring_.GetSize() > 0;
    frames_at_beat_ = frames_decoded_;
    if (owner_.IsInGame() && unanswered_beat_) {
        ZunDebugLogA(CZnLogLvl::Info, ">>>> {0xFF0000Asio::UpdateNet() NO Pre Heart Msg Back}!!!\n");
        g_wake_type = WakeType::LostHeartbeat;
        BeginRestoring();
        return;
    }
    if (stalled) return OnStalledFrame();
    // Counted in every state, so that the first heartbeat of the main state also sees one sent before it.
    unanswered_beat_ = Now();
    NtfPackMsg(CZnCSHeart());
}

void CZunNetAsio2::OnStalledFrame() {
    ZunDebugLogA(CZnLogLvl::Warn, "---> No frame has come whole since the last heartbeat\n");
    if (!owner_.IsInGame()) return GiveUp();
    g_wake_type = WakeType::LostHeartbeat;
    BeginRestoring();
}

void CZunNetAsio2::NtfSleep() {
    g_wake_type = WakeType::Background;
    NtfPackMsg(CZnCSBkg());
}

void CZunNetAsio2::NtfWakeup() {
    ZunDebugLogA(CZnLogLvl::Info, "---> {0x00FF00call NtfWakeup()}\n");
    SendResume();
}

void CZunNetAsio2::NtfBack() {
    ZunDebugLogA(CZnLogLvl::Info, "---> {0x00FF00call NtfBack()}\n");
    SendResume();
    g_wake_type = WakeType::None;
}

void CZunNetAsio2::SendResume() {
    NtfPackMsg(CZnCSGoOn({.netKey = owner_.NetKey(), .wakeType = g_wake_type, .account = owner_.AccountName()}));
}

// Losing the link

void CZunNetAsio2::Resetconnect() {
    if (!running_) return;
    ZunDebugLogA(CZnLogLvl::Debug, "\n");
    ZunDebugLogA(CZnLogLvl::Debug, "--> Resetconnect() call\n");
    // Before the main state there is no session to resume.
    if (owner_.IsInGame()) {
        BeginRestoring();
    } else {
        GiveUp();
    }
}

void CZunNetAsio2::BeginRestoring() {
    reconnecting_ = true;
    unanswered_beat_.reset();
    owner_.ShowWait("正在连接 ...");
    NtfDisconnect(false);
}

void CZunNetAsio2::GiveUp() {
    ClearState();
    NtfDisconnect(true);
    // However it ended, no try is left, so that a login under way reports its failure.
    tries_left_ = -1;
}

void CZunNetAsio2::shutdown_net() {
    ClearState();
    NtfDisconnect(false);
}

void CZunNetAsio2::NtfDisconnect(bool showErrorBox) {
    OnRecvAccept(false);
    socket_.SocketClose();
    error_box_pending_ = showErrorBox;
}

void CZunNetAsio2::NtfDisconnectIgnore() {
    ClearState();
    error_box_pending_ = false;
    socket_.SocketCloseIgnore();
}

void CZunNetAsio2::ClearState() {
    running_ = false;
    reconnecting_ = false;
    last_attempt_.reset();
    g_wake_type = WakeType::None;
}

bool CZunNetAsio2::IsMsgBxActive() {
    return std::exchange(error_box_pending_, false);
}

// The process's connection

void DestroyClientNet() {
    if (g_GmNet2) g_GmNet2->shutdown_net();
    g_GmNet2.reset();
    zun_rpc_clear();
}

bool NtfSendMsg(const CZunPacket& message) {
    if (g_GmNet2) g_GmNet2->NtfPackMsg(message);
    return g_GmNet2 != nullptr;
}

void NtfAppSleep() {
    ZunDebugLogA(CZnLogLvl::Info, "---> {0x00FF00call NtfAppSleep()}\n");
    if (g_GmNet2) g_GmNet2->NtfSleep();
}

void NtfAppWakeup() {
    if (g_GmNet2) g_GmNet2->NtfWakeup();
}
