#pragma once

#include "stage/PopupLayer.h"

class CZunView;

/// The settings menu itself, and then its rows in order.
enum class playSet_tag { Menu = 1001, Tutorial, System, GiftCode, Logout, Rules, About, Agreement };

/// The lobby's "more" screen.
class CZunLyrPlaySet final : public PopupLayer {
public:
    /// Any other page than the menu opens over it, as if its row had been touched.
    static CZunLyrPlaySet* create(playSet_tag page = playSet_tag::Menu);
    void ShowPage(playSet_tag page);

    /// The account's own pages, which have no row at present.
    static void OnClickZhang();

    void NtfExitScene() override;

private:
    enum Child { kRulesViewer = 2002 };

    bool init() override;
    void InItBottonLayer();
    void OnClickLearn();
    void OnClickGiftCode();
    void OnClickHelp();
    void OnClickBack() override;

    CZunView* rows_ = nullptr;
};
