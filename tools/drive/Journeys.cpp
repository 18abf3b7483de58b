/*
 * Takes the game from launch to the hall, with the player's account prepared on the server
 * beforehand. EnterHall calls Me first, so that the account and its role exist by the time the
 * login button is tapped.
 */
#include "tools/drive/Journeys.h"

#include "platform/account/GameAccount.h"
#include "stage/prompts/Notice.h"
#include "tools/server/World.h"

namespace drive {

void ReachLogin(Driver& game) {
    game.Await([] { return Topmost<CGavoNotice>() != nullptr; });
    game.Await(StageTag::Login);
    game.Back();
    // Only an exact match will do: Login must be the sole screen left.
    game.Await([&game] { return game.Stack() == std::vector{StageTag::Login}; });
}

void TapLoginButton(Driver& game) {
    game.TapPicture("txt_Login01");
}

server::Account& Me(Driver& game) {
    server::Server& server = game.Server();
    const std::string name = CZunGmAcc::GenRealAcc(game.Launch().account);
    if (server::Account* known = server.accounts.FindByLogin(name)) return *known;

    server::Account& player = *server.accounts.Create(name);
    // Asked before CreateRole, which may take the name. Only one account gets kNickname; a further
    // one is named after its launch account.
    const bool first = !server.accounts.FindByNickname(kNickname);
    server::CreateRole(server, player, first ? std::string(kNickname) : game.Launch().account, 1001, true);
    server::SetFlag(server, player, CAcf::TutorialPending, false);
    server::SetFlag(server, player, CAcf::DailyRewardTaken, true);
    return player;
}

void EnterHall(Driver& game) {
    Me(game);
    ReachLogin(game);
    TapLoginButton(game);
    game.Await(StageTag::Hall);
    game.Pace(0.1f);
}

}  // namespace drive
