#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

#include "engine/base/Clock.h"
#include "net/Connection.h"
#include "net/socket/Socket.h"
#include "tests/net/core/Bytes.h"

/// Repeats `isDone` until it is true. Only a failing test waits out the limit.
bool Eventually(auto isDone) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > limit) return false;
    }
    return true;
}

/// A listener on a free port, and the one peer that it has accepted.
class Loopback {
public:
    Loopback() {
        EXPECT_TRUE(listener_.CreateServer("127.0.0.1", 0) && listener_.Bind() && listener_.Listen(4));
        listener_.SetNonBlocking(true);
    }

    uint16_t Port() const { return listener_.Port(); }
    void StopListening() { listener_.SocketClose(); }
    bool HasCaller() const { return listener_.AwaitReadable(); }

    void Accept() {
        ASSERT_TRUE(Eventually([&] { return HasCaller(); }));
        ASSERT_TRUE(listener_.AcceptConnection(peer));
        peer.SetNonDelay(true);
    }

    /// Waits for exactly `count` bytes.
    std::string Take(size_t count) {
        std::string bytes;
        Eventually([&] { return (bytes += TakeWaiting(count - bytes.size())).size() == count; });
        return bytes;
    }

    /// What has come by now.
    std::string TakeWaiting(size_t limit = 4096) {
        std::string bytes(limit, '\0');
        bytes.resize(peer.AwaitReadable() ? std::max(0, peer.Receive(bytes)) : 0);
        return bytes;
    }

    CZunSocket peer;

private:
    CZunSocket listener_;
};

/// The game's connection, on the stepped clock, with a hand-driven server at the other end.
class LinkTest : public testing::Test, public LinkOwner {
protected:
    static constexpr int64_t kStartTime = 1'700'000'000;

    LinkTest() {
        engine::clock::useSteppedTime(kStartTime);
        g_GmNet2 = std::make_unique<CZunNetAsio2>(*this);
    }
    ~LinkTest() override {
        DestroyClientNet();
        engine::clock::useRealTime();
    }

    std::string AccountName() const override { return "22.ann"; }
    int NetKey() const override { return 99; }
    bool IsInGame() const override { return inGame; }
    void ShowWait(const std::string& text) override { waits.push_back(text); }
    void OnResumed() override { ++resumes; }

    /// One frame, after some time.
    void Step(double seconds = 0) {
        engine::clock::advance(seconds);
        g_GmNet2->NtfApplyMsg();
        g_GmNet2->UpdateNet();
        errorBoxes += g_GmNet2->IsMsgBxActive();
    }

    bool StepUntil(auto isDone) {
        return Eventually([&] {
            Step();
            return isDone();
        });
    }

    void Arm() {
        g_GmNet2->InitNetAsio("127.0.0.1", server.Port());
        Step();
    }

    void AcceptLink() {
        server.Accept();
        server.peer.Send(Frame(1076));
        ASSERT_TRUE(StepUntil([] { return g_GmNet2->IsConnected(); }));
    }

    void Connect() {
        Arm();
        AcceptLink();
    }

    /// Expects these bytes, and no others, to have reached the server.
    void ExpectSent(const std::string& bytes) {
        if (!bytes.empty()) EXPECT_EQ(server.Take(bytes.size()), bytes);
        EXPECT_EQ(server.peer.Available(), 0);
    }

    Loopback server;
    bool inGame = false;
    std::vector<std::string> waits;
    int resumes = 0;
    int errorBoxes = 0;
};
