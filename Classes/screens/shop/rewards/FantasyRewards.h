#pragma once

#include <optional>
#include <string_view>

#include "stage/PopupLayer.h"

class CZunView;

/// What Fantasy Land earns: the bean rate of each title, the coins of each level, and the exchange.
class CZunLyrDreamAward final : public PopupLayer {
public:
    static CZunLyrDreamAward* create();

    void NtfEnterScene() override { SetBlocked(false); }
    void NtfExitScene() override { removeFromParent(); }

private:
    enum class Page { Beans, Awards, Exchange };

    bool init() override;
    void OnClickBack() override;
    void OnClickPlayBean();
    void OnClickAward();
    void OnClickPlayCard();
    /// Clears the page area for another page. False when that page shows already.
    bool TurnTo(Page page);

    void FullPlayBean();
    void FullPlayAward();
    static void FullExChange();
    /// The ground of a table, under its explanation.
    void AddSheet(std::string_view explanation);
    void AddHeader(std::string_view text, float listX);

    std::optional<Page> shown_;
    Node* page_ = nullptr;
    CZunView* list_ = nullptr;
};
