#pragma once

#include <vector>

#include "stage/PopupLayer.h"

class CZunView;
struct CZnfndDT;

/// The players whom a search has found. It covers the friend list, and leaves the rest of that screen in use.
class CZunLyrfndResult final : public PopupLayer {
public:
    CZunLyrfndResult() : PopupLayer(kNoPop) {}
    static CZunLyrfndResult* create();

    void ShowfndResult(const std::vector<CZnfndDT>& players);
    /// The profile of the player whose row was touched is there.
    void OnProfile();

private:
    bool init() override;
    void OnClickItem(int accountId) { AskForProfile(accountId, /*forPopup=*/false); }
    void OnClickPoBox(int accountId) { AskForProfile(accountId, /*forPopup=*/true); }
    void AskForProfile(int accountId, bool forPopup);
    static void MessageBoxList(int accountId);
    static void OnClickChat();

    CZunView* list_ = nullptr;
    bool wants_popup_ = false;  ///< Rather than the conversation, when the profile comes.
};

/// The server has answered a search.
void NtfRecvfnd(const std::vector<CZnfndDT>& players);
