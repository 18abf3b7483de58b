#pragma once

#include <vector>

#include "GavoCtrl/Button.h"

class CZunText;
class RoundAvatar;

/// The strip with the player's summary and the buttons to the other screens. The hall and the tournament list each
/// have one; it flies in by itself.
class CZunLyrBtm final : public CZunLayer {
public:
    static CZunLyrBtm* create() { return engine::create<CZunLyrBtm>(); }
    /// The bars of the stacked screens.
    static std::vector<CZunLyrBtm*> All();

    /// Flies the elements out of the screen's edge, into view.
    void BtnMoveOut();
    /// Flies them back behind the edge.
    void BtnMoveIn();

    void RefNick();
    /// The coins.
    void UpdateData();
    /// Without a file, the player's head icon.
    void RefIcon(std::string_view file = {});
    void RefMailNum();
    void RefChatNum();
    void RefTaskRed();
    /// Hides the bind button, for good, once the player is no guest.
    void RefBindBtn();

    void NtfEnterScene() override {}
    void NtfExitScene() override;
    void NtfExecute() override { BtnMoveOut(); }
    void RefAntiReturn() override;
    void RefMine() override;

private:
    /// The tags of the elements, in the order in which they fly.
    enum Element {
        kBackground = 1000,
        kAvatar,
        kAvatarButton,
        kBindButton,
        kMale,
        kFemale,
        kNickname,
        kCoinIcon,
        kCoins,
        kBeanIcon,
        kBeans,
        kStore,
        kRanks,
        kFriends,
        kTasks,  ///< No layout has this button at present.
        kActivities,
        kMail,
        kSettings,
        kLuckyDraw,
    };
    /// Children of the friends, mail and task buttons: a hidden picture, and the count over it.
    enum BadgeChild { kMailBadge = 2000, kMailCount, kTaskBadge, kTaskCount, kFriendsBadge, kFriendsCount };
    struct Badge {
        BadgeChild picture;
        BadgeChild count;
    };
    struct Flight {
        Node* node;
        Point shown;
        Point hidden;
    };

    bool init() override;
    void AddSummary();
    void AddButtons();
    /// A shorter row of buttons, which no screen uses at present.
    void AddButtons2();
    void BtnMoveOut2();
    void AddStoreAndRanks();
    void AddMailAndSettings(float mailX, float settingsX);
    template <class T>
    Placed<T> AddElement(Element element, T* node, Point shown, float hiddenX, int z);
    Placed<CZunButton> AddButton(Element element, std::string_view normal, std::string_view pressed, Point shown);
    static Badge BadgeOf(Element button);
    void AddBadge(Element button);
    void ShowCount(Element button, size_t count);

    // BottomBarButtons.cpp
    void OnClickPir();
    void OnClickRegist();
    void OnClickStore();
    void OnClickPaiH();
    void OnClickFri();
    void OnClickAct();
    void OnClickMail();
    void OnClickINI();
    void OnClickRen();
    void OnClickLin();
    void Leave(std::string_view event);

    std::vector<Flight> flights_;
    RoundAvatar* avatar_ = nullptr;
    CZunText* nickname_ = nullptr;
};
