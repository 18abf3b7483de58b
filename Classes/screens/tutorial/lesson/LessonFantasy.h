#pragma once

#include "screens/table/fantasy/FantasyPanel.h"

class CGavoHelpTable;

/// Fantasy Land with a fixed deal, and without a timer or a server. The lesson's script does not lead here at present.
class CZunHelpAnti final : public FantasyPanel {
public:
    explicit CZunHelpAnti(CGavoHelpTable& lesson);
    /// Opens it over the lesson, as its child.
    static CZunHelpAnti* create(CGavoHelpTable& lesson);

    void NtfEnterScene() override { PopIn(kPopScale); }
    void NtfExitScene() override { PopOut(kPopScale); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void OnClickfinish() override;

    CGavoHelpTable& lesson_;
};
