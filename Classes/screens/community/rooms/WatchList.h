#pragma once

#include <vector>

#include "engine/scene/TableView.h"
#include "protocol/wire/LobbyMessages.h"
#include "screens/community/Overlay.h"

/// The tables at which one player sits; a touch on one asks to watch it. The caller adds and places it.
class CZunLyrWatchList final : public PlayerOverlay, private engine::TableSource {
public:
    explicit CZunLyrWatchList(std::vector<COneMyJn> tables) : tables_(std::move(tables)) {}
    static CZunLyrWatchList* create(std::vector<COneMyJn> tables) {
        return engine::create<CZunLyrWatchList>(std::move(tables));
    }

private:
    bool init() override;

    size_t rowCount() const override { return tables_.size(); }
    float rowHeight() const override;
    engine::TableCell* cellForRow(size_t row, engine::TableCell* reusable) override;
    void cellTapped(engine::TableCell& cell) override;

    std::vector<COneMyJn> tables_;
};

/// Waits for the server to list them. The answer is a SeatedTables event, whose observer ends the wait.
void AskForTablesOf(int accountId);
