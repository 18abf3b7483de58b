#pragma once

#include <vector>

#include "GavoCtrl/Cell.h"
#include "stage/PopupLayer.h"

class CZunGallery;
struct CZnfrnDB;

/// Invites chosen friends, or whoever is in the hall, to the table on show. Only the ticks of one page count.
class CZunLyrInviteSeat final : public PopupLayer {
public:
    CZunLyrInviteSeat() : PopupLayer(0.15f) {}
    static CZunLyrInviteSeat* create();

    /// Lists the friends who are online.
    void RefMine() override;

private:
    struct Slot {
        int32_t accountId;
        int page;  ///< From 1.
        Node* tick;
    };

    bool init() override;
    void AddButtons();
    void AddSlot(const CZnfrnDB& player);
    void AddPageDots();

    void OnPageSwitch();
    void OnClickFriend(Node* tick);
    void OnClickSelectAll();
    void TickPage(bool ticked);
    bool IsPageTicked() const;

    void OnClickInvite();
    void OnClickInviteHall() { Invite({}, "大厅邀请"); }
    void Invite(std::vector<int32_t> accountIds, const char* analyticsEvent);

    CZunGallery* pages_ = nullptr;
    CZunButton* select_all_ = nullptr;
    std::vector<Slot> slots_;
    std::vector<CZunButton*> dots_;
};
