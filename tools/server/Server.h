#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>

#include "protocol/wire/AccountRequests.h"
#include "tools/server/GameData.h"
#include "tools/server/TestControls.h"
#include "tools/server/Topic.h"
#include "tools/server/accounts/AccountStore.h"
#include "tools/server/accounts/Secrets.h"
#include "tools/server/base/Event.h"
#include "tools/server/base/Random.h"
#include "tools/server/base/Timers.h"
#include "tools/server/links/Link.h"
#include "tools/server/links/Listener.h"
#include "tools/server/links/WebSite.h"
#include "tools/server/play/Tables.h"

namespace server {

struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path pack;
    uint32_t seed = 1;
    uint16_t gamePort = 0;  ///< 0 picks a free port.
    uint16_t webPort = 0;
    int64_t wallSeconds = 0;  ///< The time until the first step.
    int housePlayers = 2;     ///< How many join a player at a table of an ordinary level. It may be changed later.
    bool forTests = true;     ///< Records the requests, and hashes passwords cheaply.
};

/// The local game server. It has no thread and no clock of its own: everything happens inside Step.
/// The answers to the requests are in topics/; docs/local-server.md shows how to add one.
class Server {
public:
    /// Throws std::runtime_error, with one line for the user, when a port, the pack or the folder cannot be had.
    explicit Server(Options startOptions);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Does what is due and never waits. The same seed, requests and times give the same answers.
    void Step(double steadySeconds, int64_t wallSeconds);

    uint16_t GamePort() const { return listener_.Port(); }
    uint16_t WebPort() const { return web_site_.Port(); }

    HashCost PasswordCost() const { return options.forTests ? HashCost::Minimal : HashCost::Interactive; }

    /// Answers a request of a player who has logged in and has a role. All handlers of a request are called.
    template <class Body>
    void On(void (*handler)(Server&, Account&, const Body&)) {
        AddHandler<Body>([this, handler](Link& link, const Body& body) {
            if (link.account && link.account->HasRole()) handler(*this, *link.account, body);
        });
    }
    /// Answers a request whoever sends it.
    template <class Body>
    void On(void (*handler)(Server&, Link&, const Body&)) {
        AddHandler<Body>([this, handler](Link& link, const Body& body) { handler(*this, link, body); });
    }
    /// Answers the data requests that include `set`.
    void OnData(DataSet set, std::function<void(Server&, Account&)> handler);

    /// Does nothing for a player who is not connected.
    template <class Body>
    void Send(const Account& player, const Body& body) {
        if (Link* link = LinkOf(player)) link->Send(body);
    }
    /// Sends the row of NftTip.csv that has this name. Any notification also ends the client's busy indicator.
    void Notify(const Account& player, std::string_view name, int64_t value = 0, std::string_view text = {});
    void Notify(Link& link, std::string_view name, int64_t value = 0, std::string_view text = {}) const;

    Link* LinkOf(const Account& player);
    /// The connected players that have a role, in the order in which they connected.
    std::vector<Account*> OnlinePlayers();

    /// What a topic keeps while the server runs: one T, made when it is first asked for.
    template <class T>
    T& State() {
        std::shared_ptr<void>& state = states_[typeid(T)];
        if (!state) state = std::make_shared<T>();
        return *static_cast<T*>(state.get());
    }

    Options options;
    const GameData data;

private:
    // Before the accounts: a second server on the same ports must fail without touching the first one's file.
    Listener listener_;
    WebSite web_site_;

public:
    AccountStore accounts;
    Timers timers;
    Random random;
    Tables tables{*this};
    TestControls controls;

    Event<Server&, Account&> loggedIn;         ///< With a role; the client has its values and is entering the hall.
    Event<Server&, Table&, Seat&> handPlayed;  ///< For each player, after the result. Not the place to unseat one.
    Event<Server&, const Payment&> paid;

private:
    template <class Body>
    void AddHandler(std::function<void(Link&, const Body&)> handler) {
        handlers_.emplace(Body::kId, [handler = std::move(handler)](Link& link, const Frame& frame) {
            if (const std::optional<Body> body = frame.As<Body>()) handler(link, *body);
        });
    }

    void AcceptLinks();
    void Dispatch(Link& link, const Frame& frame);

    std::list<Link> links_;
    std::multimap<MessageId, std::function<void(Link&, const Frame&)>> handlers_;
    std::map<std::type_index, std::shared_ptr<void>> states_;
    std::optional<double> first_step_;
};

}  // namespace server
