/*
 * Shows player cards, avatar choice, settings and friend rooms, all starting from the hall. The
 * scripts rely on dialogs being closed in turn: what lies beneath, such as the settings menu under
 * the system settings, is the next thing shown or tapped.
 */
#include "screens/lobby/profile/AvatarChoice.h"
#include "screens/lobby/settings/DropDownMenu.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/LobbySteps.h"
#include "tools/drive/Tour.h"

namespace drive {
namespace {

const TourStop kCards("profile", [](Tour& tour) {
    EnterHall(tour);
    OpenRichestPlayersCard(tour);
    tour.Show("stranger");
    CloseDialog(tour);

    OpenOwnCard(tour);
    tour.Show("own");
    tour.TapPicture("btn_amend");
    tour.Await(StageTag::ChangeNickname);
    tour.Show("nickname");
});

const TourStop kAvatars("profile-avatars", [](Tour& tour) {
    EnterHall(tour);
    OpenAvatarChoice(tour);
    tour.Show("free");
    tour.Drag({950, 420}, {250, 420}, 1);
    tour.Wait(1);
    tour.Show("priced");

    // Find's result is used at once, so the avatar screen must still be open here. The call adds
    // the current picture to the list, and the three long swipes then bring its far end into view.
    CZunLyrSelIcon::Find()->AddCurIconToCell();
    for (int swipe = 0; swipe < 3; ++swipe) tour.Drag({1000, 420}, {150, 420});
    tour.Wait(2);
    tour.Show("photo");
});

const TourStop kSettings("settings", [](Tour& tour) {
    EnterHall(tour);
    OpenSystemSettings(tour);
    tour.Show("system");
    tour.Tap("隐  私");
    tour.Show("privacy");
    tour.Tap("选  牌");
    tour.Wait(1);
    tour.Show("card-styles");
    CloseDialog(tour);

    tour.Show("menu");
    ScrollSettingsMenu(tour);
    // The rows are found by their pictures, and ScrollSettingsMenu has to run first to bring them
    // into reach. Each page is closed so that the menu is on top again for the next row.
    for (const auto& [row, view] : {std::pair{"txt_playset06", "about"}, {"txt_playset07", "agreement"}}) {
        tour.TapPicture(row);
        tour.Wait(0.5f);
        tour.Show(view);
        CloseDialog(tour);
    }
});

const TourStop kDropDown("settings-drop-down", [](Tour& tour) {
    EnterHall(tour);
    // Calls the click handler itself, with the first matching picture as the sender; front() needs
    // at least one match in the hall.
    OnClickSet(FindPictures("txtQuick").front());
    tour.Await(StageTag::LobbyMenu);
    tour.Show("menu");
});

const TourStop kRooms("rooms", [](Tour& tour) {
    EnterHall(tour);
    OpenFriendRooms(tour);
    tour.Show("list");
    tour.TapPicture("K1_chuangjianfangjian");
    tour.Await(StageTag::CreateRoom);
    tour.Tap({527, 435});
    tour.Show("create");
});

}  // namespace
}  // namespace drive
