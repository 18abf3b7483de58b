#pragma once

#include "config/records/ChampItem.h"
#include "stage/PopupLayer.h"

struct CZnChmpInf;
class CZunLyrChmpInf;
class ProgressSheet;
class TabStrip;
class TermsSheet;

/// One tournament under five tabs: its terms or progress, the antes, the prizes, the ranking and the tables.
class CZunGameInfojb final : public PopupLayer {
public:
    CZunGameInfojb() : PopupLayer(kNoPop) {}
    /// InitChampInfor must follow.
    static CZunGameInfojb* create();
    /// Without stacking it.
    static CZunGameInfojb* create2() { return engine::create<CZunGameInfojb>(); }

    /// Without a tournament the screen stays empty.
    void InitChampInfor(bool fromTable, const CZnChampItm* champ);
    int ChampId() const { return champ_ ? champ_->pid : 0; }

    /// Shows the details tab's form for the tournament's state.
    void AddMatchDetailNode();
    /// Reads the tournament's figures again, and starts the countdowns.
    void RefMatchDetail();
    void RefJoinBTN();
    void RefRankDetail();

    void RefMine() override { RefMatchDetail(); }

    // No control leads to these two; see Spares.cpp.
    void OnClickEnter() const;
    void AddMatchDetailNode2();

private:
    /// The pages under the tabs, as tags.
    enum Page { kDetails = 1, kRanking = 6, kTables, kAntes, kPrizes };
    enum Child { kRefresher = 5, kIcon = 25, kStatus };

    bool init() override;
    void OnClosed() override;
    void AddDetailsPage();
    const CZnChmpInf* Detail() const;

    /// False when there is nothing to do: the page shows already, or there is no tournament.
    bool TurnTo(Page page);
    template <class Panel, class... Args>
    Panel* PanelOf(Page page, Args... args);
    void OnClickInfoSumBtn();
    void OnClickAnteUpBtn();
    void OnClickBonus();
    void OnClickRanking();
    void OnClickTableBtn();

    void JudgeShow();
    void RefUpdateNum();
    void RefUpdateLeftTM();

    bool CheckClickPace();
    void OnClickEnlist();
    void ConfirmGiveUp();

    const CZnChampItm* champ_ = nullptr;
    bool from_table_ = true;
    bool ranking_requested_ = false;
    Page page_ = kDetails;
    int64_t last_click_ = 0;
    int64_t last_tick_ = 0;

    TabStrip* tabs_ = nullptr;
    CZunButton* large_button_ = nullptr;
    CZunButton* join_button_ = nullptr;
    CZunLyrChmpInf* refresher_ = nullptr;
    TermsSheet* terms_ = nullptr;
    ProgressSheet* progress_ = nullptr;
};
