/*
 * Runs the local server in single steps: each sets the clock, takes in connections, hands their
 * frames to the handlers registered for the message, raises payments, runs timers, updates the
 * tables and then flushes the links. The handlers come from the topics, which the constructor sets
 * up last, when the accounts and house players exist. An account is tied to its connection only
 * through the link that points to it.
 */
#include "tools/server/Server.h"

#include "protocol/wire/AccountMessages.h"
#include "tools/server/World.h"

namespace server {
namespace {

constexpr double kSaveInterval = 1;

// Creates the folder if needed. An existing one is left as it is, and a failure throws.
std::filesystem::path AccountsFile(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "server-accounts.json";
}

}  // namespace

Server::Server(Options startOptions)
    : options(std::move(startOptions)),
      data(options.pack, options.wallSeconds),
      listener_(options.gamePort),
      web_site_(options.webPort, data.pages),
      accounts(AccountsFile(options.dataFolder)),
      random(options.seed) {
    timers.SetTime(0, options.wallSeconds);
    timers.Every(kSaveInterval, [this] { accounts.SaveIfChanged(); });
    CreateHousePlayers(*this);
    for (const auto& [name, setUp] : Topic::All()) setUp(*this);
}

void Server::Step(double steadySeconds, int64_t wallSeconds) {
    // Timers count from the first step, whatever the caller's clock shows: steps at 1000 and
    // 1002.5 give 0 and 2.5.
    if (!first_step_) first_step_ = steadySeconds;
    timers.SetTime(steadySeconds - *first_step_, wallSeconds);

    AcceptLinks();
    for (Link& link : links_) {
        for (const Frame& frame : link.Receive()) Dispatch(link, frame);
    }
    for (const Payment& payment : web_site_.TakePayments()) paid.Raise(*this, payment);
    timers.RunDue();
    tables.Update();

    for (Link& link : links_) link.Flush();
    // Closed links are removed only at the end, so a link that a handler closes stays valid for
    // the rest of the step.
    links_.remove_if([](const Link& link) { return !link.IsOpen(); });
}

void Server::AcceptLinks() {
    while (true) {
        Descriptor socket = listener_.Accept();
        if (!socket.IsOpen()) return;
        Link& link = links_.emplace_back(std::move(socket));
        // Set before the accept message is sent, so that the test controls apply to that message
        // as well.
        link.stalled = controls.silentToNewLinks;
        link.damage = controls.damageNewLinks;
        link.Send(AcceptBody{});
    }
}

void Server::Dispatch(Link& link, const Frame& frame) {
    // Recorded before the check for ignored requests, so that a test can see those too.
    if (options.forTests) controls.requests.push_back(frame);
    if (controls.ignored.contains(frame.id)) return;
    // Handlers of the same message run in the order in which they were added.
    const auto [first, last] = handlers_.equal_range(frame.id);
    for (auto handler = first; handler != last; ++handler) handler->second(link, frame);
}

void Server::OnData(DataSet set, std::function<void(Server&, Account&)> handler) {
    AddHandler<RequestDataBody>([this, set, handler = std::move(handler)](Link& link, const RequestDataBody& request) {
        if (link.account && link.account->HasRole() && request.Wants(set)) handler(*this, *link.account);
    });
}

void Server::Notify(const Account& player, std::string_view name, int64_t value, std::string_view text) {
    if (Link* link = LinkOf(player)) Notify(*link, name, value, text);
}

void Server::Notify(Link& link, std::string_view name, int64_t value, std::string_view text) const {
    CNtfArg notification = data.Notification(name);
    notification.value = value;
    if (text.empty()) {
        link.Send(NotificationBody{notification});
    } else {
        link.Send(TextNotificationBody{{notification, text}});
    }
}

Link* Server::LinkOf(const Account& player) {
    // Closed links are passed over, because one can stay in the list with its account until the
    // step ends.
    const auto found =
        std::ranges::find_if(links_, [&](const Link& link) { return link.IsOpen() && link.account == &player; });
    return found == links_.end() ? nullptr : &*found;
}

std::vector<Account*> Server::OnlinePlayers() {
    std::vector<Account*> players;
    for (const Link& link : links_) {
        if (link.IsOpen() && link.account && link.account->HasRole()) players.push_back(link.account);
    }
    return players;
}

}  // namespace server
