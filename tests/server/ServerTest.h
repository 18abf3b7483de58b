/*
 * Runs a real server inside the test process and lets clients talk to it through its game port.
 * Time stands still unless a test runs it: sending through the helpers is followed by one step, in
 * which the server handles the message. The data folder and the clock outlive a restart, which is
 * how tests check what was saved.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>

#include "tests/support/TempFolder.h"
#include "tests/support/WireClient.h"
#include "tools/server/Server.h"

/// A server on a stepped clock, and clients that reach it over loopback.
class ServerTest : public testing::Test {
protected:
    static constexpr double kStep = 0.25;

    ServerTest() { Restart(); }

    // Connections do not carry over, so a test must enter its players again afterwards.
    void Restart(uint32_t seed = 1) {
        server_.reset();
        server_.emplace(
            server::Options{.dataFolder = folder_.Path(), .pack = GAVO_PACK, .seed = seed, .wallSeconds = Wall()});
    }

    void Run(double seconds = kStep) {
        // Time moves in whole steps, so 0.3 seconds take two of them and end at 0.5.
        for (const double end = now_ + seconds; now_ < end;) {
            now_ += kStep;
            server_->Step(now_, Wall());
        }
    }
    void RunUntil(const std::function<bool()>& done, double limit = 600) {
        // A failure here leaves only this helper, and the test goes on after the call.
        for (const double end = now_ + limit; !done(); Run()) ASSERT_LT(now_, end) << "it never happened";
    }

    WireClient& Connect() { return clients_.emplace_back(server_->GamePort()); }
    WireClient& Enter(std::string_view nickname) {
        WireClient& client = Connect();
        client.Enter(nickname);
        Run();
        return client;
    }
    template <class Body>
    void Ask(WireClient& client, const Body& body) {
        client.Send(body);
        Run();
    }

    /// The name of the last notification that the client got.
    std::string LastNotice(WireClient& client) {
        const std::vector<NotificationBody> notices = client.Received<NotificationBody>();
        // Both id and subId must match. With no notification, or one without a row, the name is
        // empty.
        for (const auto& [name, row] : server_->data.notificationsByName) {
            if (!notices.empty() && row.id == notices.back().id && row.subId == notices.back().subId) return name;
        }
        return {};
    }

    server::Account& Player(std::string_view nickname) { return *server_->accounts.FindByNickname(nickname); }
    int64_t Wall() const { return 1'700'000'000 + static_cast<int64_t>(now_); }

    // Members are destroyed from the last to the first: clients, then the server, then the folder
    // it writes to.
    TempFolder folder_;
    double now_ = 0;
    std::optional<server::Server> server_;
    // A list keeps the references that Connect returned valid while more clients are added.
    std::list<WireClient> clients_;
};
