#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/WireClient.h"
#include "tools/drive/CommunitySteps.h"

/// The game, and other real players beside it.
class CommunityTest : public testing::Test, public drive::Driver {
protected:
    struct Peer {
        std::unique_ptr<WireClient> client;
        server::Account& account;
    };

    server::Account& Me() { return drive::Me(*this); }

    /// Logs another player in.
    Peer AddPeer(std::string_view nickname) {
        auto client = std::make_unique<WireClient>(Server().GamePort());
        client->Enter(nickname);
        Await([&] { return Server().accounts.FindByNickname(nickname) != nullptr; });
        return {std::move(client), *Server().accounts.FindByNickname(nickname)};
    }

    template <class Body>
    std::vector<Body> Requests() {
        return Server().controls.Received<Body>();
    }

    /// Where the topmost label with the text stands.
    engine::Point PlaceOf(std::string_view text) {
        Await(text);
        return drive::FindLabel(text)->worldBounds().center();
    }
};
