#pragma once

#include <array>

#include "model/rules/Scoring.h"
#include "screens/table/cards/CardBoard.h"
#include "screens/tutorial/TutorialScreen.h"

/// The short way to the tutorial's reward: thirteen cards, to be set as three of a kind over two royal flushes.
class CGavoHelpTest final : public TutorialScreen {
public:
    static CGavoHelpTest* create();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    enum Child { kVerdict = 6 };

    bool init() override;
    void AddCrdArea();
    void ShowHandCard();
    void RefUndoButtons();
    void Undo(RowId id);

    CZnPickCrd CopyToTempPick(RowId id) const;
    void OnClickOK();
    void OnClickBack() override;
    void OnClickSure();

    CardBoard::RowNodes rows_{};
    CardBoard board_;
    std::array<CZunButton*, kRowCount> undo_buttons_{};
};
