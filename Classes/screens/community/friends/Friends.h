#pragma once

#include "stage/PopupLayer.h"

class CZunLyrVisitFri;
struct CZnChatF;

/// The friends screen. All of its content is the friends panel.
class CZunLyrAddFriend final : public PopupLayer {
public:
    static CZunLyrAddFriend* create();

    /// The data store's friend list has changed. Does nothing while the screen is closed.
    static void UpdatefriendLyr();
    /// Null while the screen is closed.
    static CZunLyrVisitFri* FindPanel();
    /// As FindPanel, but also null while the screen is on its way out.
    static CZunLyrVisitFri* FindOpenPanel();

private:
    bool init() override;
    /// For a back button of the screen's own; the one that shows is the panel's.
    void OnClickBack() override;

    CZunLyrVisitFri* panel_ = nullptr;
};

/// A line of friend chat has arrived: another player's, or the echo of an own one.
void RecvWorldChatVisFri(const CZnChatF& message);
