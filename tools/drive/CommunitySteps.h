#pragma once

// The ways to the friends, the mail box and the rank lists, and round them.

#include "tools/drive/Journeys.h"
#include "tools/drive/LobbySteps.h"
#include "tools/drive/Settling.h"

namespace drive {

inline void OpenFriends(Driver& game) {
    game.TapPicture("down_btm03");
    game.Await(StageTag::Friends);
}

inline void OpenMail(Driver& game) {
    game.TapPicture("down_btm09");
    game.Await(StageTag::Mail);
}

/// Also waits for the first list.
inline void OpenRanks(Driver& game) {
    game.TapPicture("down_btm01");
    game.AwaitPicture("imgRank_Black");
    game.AwaitAtPace([] { return !ShowsBusyIndicator(); }, 1.2f);  // the list has come, or is given up
}

inline void ShowRanking(Driver& game, std::string_view tab) {
    game.Tap(tab);
    game.AwaitAtPace([] { return !ShowsBusyIndicator(); }, 1.2f);
}

/// The middle of a row of the friend list or the search results, from 0.
inline engine::Point PointOfPlayerRow(int row) {
    return {280, 409 - 82 * row};
}

inline void OpenPlayerPopup(Driver& game, int row) {
    game.Tap({408, PointOfPlayerRow(row).y});
    game.Await("个人信息");
}

inline void SearchPlayers(Driver& game, std::string_view text) {
    game.Tap({250, 490});
    game.Type(text);
    game.TapPicture("imgSearch");
    game.Await(StageTag::SearchResults);
}

/// Types a line into the open conversation and sends it with the return key.
inline void Say(Driver& game, const std::string& text) {
    game.Tap({720, 100});
    game.Type(text + "\n");
    game.Pace(0.2f);
}

/// Replaces the own friends by that many house players who are online.
inline void BefriendHousePlayers(Driver& game, size_t count) {
    std::vector<server::Contact>& contacts = Me(game).contacts;
    contacts.clear();
    for (const auto& [id, player] : game.Server().accounts.All()) {
        if (player.IsHouse() && player.Has(CAcf::Online) && contacts.size() < count) contacts.push_back({id});
    }
}

/// From a table with a free seat; waits until the friends are listed.
inline void OpenInvitation(Driver& game) {
    game.Tap("邀请入座");
    game.Await(StageTag::InviteFriends);
    game.AwaitAtPace([] { return !ShowsBusyIndicator(); }, 0.6f);  // the friends are listed
}

}  // namespace drive
