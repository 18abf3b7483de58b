/*
 * Builds a small menu of five short cuts, each of which closes the menu before it opens its
 * screen. OnClickSet places it with its top centre at the bottom centre of the button that was
 * tapped.
 */
#include "screens/lobby/settings/DropDownMenu.h"

#include "GavoCtrl/Fittings.h"
#include "screens/Screen.h"
#include "screens/community/friends/Friends.h"
#include "screens/community/mail/Mail.h"
#include "screens/lobby/settings/SettingsMenu.h"
#include "screens/shop/store/Store.h"

void OnClickSet(const Node* button) {
    const Rect above = button->worldBounds();
    Describe(CZunLyrSubSet::create()).At(above.center().x, above.bottom(), anchor::kTop);
}

CZunLyrSubSet* CZunLyrSubSet::create() {
    return OpenScreen<CZunLyrSubSet>(StageTag::LobbyMenu);
}

bool CZunLyrSubSet::init() {
    setSize({148, 346});
    Add(Picture("SmallImg/play_card_set.png")).Centered();

    const std::pair<std::string_view, Callback<void()>> entries[] = {
        {"好友", CZunLyrAddFriend::create},
        {"商城", [] { CZunLyrStore::create(CStoreTag::Recharge); }},
        {"设置", [] { CZunLyrPlaySet::create(playSet_tag::System); }},
        {"邮件", CZunLyrMail::create},
        {"帮助", [] { CZunLyrPlaySet::create(playSet_tag::Rules); }},
    };
    float y = 305;
    for (const auto& [caption, open] : entries) {
        // The callback is copied into the handler, because `entries` is gone by the time of a tap.
        Add(BlueButton({124, 55})).CenterAt(width() / 2, y).Caption(caption).OnClick([this, open = open] {
            Close();
            open();
        });
        // Buttons 55 high at a pitch of 66 leave gaps of 11; their centres run from 305 down to
        // 41.
        y -= 66;
    }
    return true;
}
