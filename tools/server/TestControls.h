#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "tools/server/links/Link.h"
#include "tools/server/play/Deck.h"

namespace server {

/// What a test can bend and observe. It is reached only in process, never over the network.
/// See also Server::Send, Server::LinkOf (to close or stall a link) and Player.h (to edit an account).
struct TestControls {
    /// Requests that are recorded, but get no answer.
    std::set<MessageId> ignored;
    /// New connections never hear that they are accepted.
    bool silentToNewLinks = false;
    /// Given to each new connection, to change the bytes of every frame that it sends, by the message's id: a stand-in
    /// for a network that damages them. Server::LinkOf finds the link of a player who has logged in.
    std::function<void(MessageId id, std::string& frame)> damageNewLinks;

    /// Fixes the cards of the next hand that a real player is dealt into; further calls fix the hands after it.
    /// One text such as "As Ks Qs Js Ts  2h 3h 9c" for each player: the real ones by seat, then the house players.
    /// The first five cards are the first street and each further three a later one; what is missing is random.
    /// A house player with stacked cards fills the bottom, middle and top rows in order and discards every third.
    void StackDeck(const std::vector<std::string_view>& players) {
        std::ranges::transform(players, std::back_inserter(stackedDeals.emplace_back()), ParseCards);
    }
    std::deque<std::vector<Cards>> stackedDeals;

    /// The requests of one kind that have arrived, from anybody, oldest first.
    template <class Body>
    std::vector<Body> Received() const {
        std::vector<Body> bodies;
        for (const Frame& frame : requests) {
            if (auto body = frame.As<Body>()) bodies.push_back(std::move(*body));
        }
        return bodies;
    }
    std::vector<Frame> requests;
};

}  // namespace server
