#pragma once

#include "GavoCtrl/Choice.h"
#include "stage/PopupLayer.h"

class CZunCell;
class CZunText;
class CZunView;
struct CZnActiveInI;

/// The list of activities, with the chosen one's description and a button that leads to where it is played.
class CZunLyrActivities final : public PopupLayer {
public:
    static CZunLyrActivities* create();

private:
    enum Child { kList = 1000, kTitle, kJoin = 1003 };

    bool init() override;
    void InitLayer();
    CZunCell* AddActiveToCell(const CZnActiveInI& activity);
    void OnClickViewItem(CZunCell* cell);
    void OnChangeItem(CZunCell* cell);
    void AddActiveToRight(const CZnActiveInI& activity);
    void OnClickFriendBtn();

    CZunView* list_ = nullptr;
    CZunText* title_ = nullptr;
    CZunView* description_ = nullptr;
    CZunButton* join_ = nullptr;
    Choice<CZunCell> chosen_;
    int activity_id_ = -1;
};
