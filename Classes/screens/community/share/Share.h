#pragma once

#include <string>

#include "stage/PopupLayer.h"

class CZunGmAcc;
class ShareCard;
struct CZnChmpEnd;

/// Shows a share card. On an own card, buttons save it as a picture and hand that to a social network.
class CZunLyrShare final : public PopupLayer {
public:
    static constexpr std::string_view kPictureFile = "GavoShare.png";

    CZunLyrShare() : PopupLayer(kNoPop) {}

    /// The own best hand. A place below 1 is looked up in the best-hand list a moment later.
    static CZunLyrShare* create(int place);
    /// Any player's best hand, as soon as his profile is there.
    static CZunLyrShare* create2(int accountId);
    /// The own wealth.
    static CZunLyrShare* create3(int place);
    /// The own level.
    static CZunLyrShare* create4(int place);
    /// The own result in a tournament.
    static CZunLyrShare* createJBS(const CZnChmpEnd& result);

    /// Draws the viewed player's best hand.
    void InitOtherCrd();
    /// Looks the viewed player up in the best-hand list, which asks for the list when it is still missing.
    void RefMine() override;

    // No card or button uses these at present.

    /// Thirteen empty card frames.
    void AddCrdBkg();
    /// The viewed player's best hand on a plate of its own.
    void AddCrdOtherA();
    /// A link that posts the picture at that address on a social network's share page.
    static std::string GetQzoneUrl(std::string_view pictureUrl);

private:
    enum Child { kFrame = 1, kTitle, kCard = 9999 };
    using ShareOperation = void (CZunGmAcc::*)(const std::string& picture);

    template <class Draw, class Subject>
    static CZunLyrShare* Open(Draw draw, const Subject& subject);
    bool init() override;

    void InitShareMyCrd(int place);
    void InitShareMyWorth(int place);
    void InitShareMyLevel(int place);
    void InitJBSRank(const CZnChmpEnd& result);
    void JudgeOtherPlayer(int accountId);
    void AddCrdOther();

    ShareCard* ShowCard(ShareCard* card, int place);
    ShareCard* ShowOwnCard(std::string_view background, int place, bool roundAvatar = true);
    void AddShareButtons();
    void OnClickQQShare();
    void OnClickWeiXinShare();
    void OnClickWeiBoShare();
    void OnClickFriCircle();
    void Share(ShareOperation operation);

    /// Asks for the best-hand list, once, when the data store lacks it.
    int GetJoinCrdRank(int accountId);
    /// Gives the list time to arrive, and draws the place again.
    void RefMyCrdRank(int accountId);

    ShareCard* card_ = nullptr;
    bool list_requested_ = false;
};
