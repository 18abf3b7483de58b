#pragma once

#include "GavoCtrl/GavoLayer.h"
#include "engine/scene/TableView.h"

class GavoLeftItem;

/// The hall's list of the richest players.
class CZunLyrLeft final : public CZunLayer, private engine::TableSource {
public:
    static CZunLyrLeft* create() { return engine::create<CZunLyrLeft>(); }

    void MoveIn();
    void MoveOut();

    void NtfEnterScene() override { MoveIn(); }
    void NtfExitScene() override { MoveOut(); }
    void NtfExecute() override { MoveIn(); }
    void RefMine() override;

private:
    enum Child { kRows = 1001 };

    bool init() override;
    void Request(float lookAgainAfter);

    size_t rowCount() const override;
    float rowHeight() const override;
    engine::TableCell* cellForRow(size_t row, engine::TableCell* reusable) override;
    void cellTapped(engine::TableCell& cell) override;
    /// For a button in a row, which the rows do not have at present.
    void OnClickViewItem(GavoLeftItem& row);

    engine::TableView* rows_ = nullptr;
    bool first_load_ = true;  // the server has not had time to answer, so an empty list says nothing yet
};
