#pragma once

// The cards of the table lists' carousel. Each has its level's or table's id as its user value, and so has its
// table, which is a button.

#include "GavoCtrl/Cell.h"
#include "stage/EventManager.h"

class CZunButton;
class CZunText;
struct CZnBoardItm;
struct CZnTrtTbl;

using JoinHandler = Callback<void(const Node*)>;

/// The table of an ordinary level, with its stakes on the felt.
CZunButton* LevelTable(const CZnBoardItm& level, std::string_view picture);

/// An ordinary level, with the number of its players.
class GavoTableCell final : public CZunCell, private EventObserver {
public:
    static GavoTableCell* create(const CZnBoardItm& level, std::string_view tablePicture, const JoinHandler& join);

private:
    /// Its online count carries the level's id as its tag.
    enum Child { kTable = 1000 };

    void AddOnlineCount(int level);
    static std::string OnlineCount(int level);
    void onEventDone(const GameEvent& event) override;
};

CZunCell* VipLevelCard(const CZnBoardItm& level, std::string_view tablePicture, const JoinHandler& join);
/// With its players.
CZunCell* VipTableCard(const CZnTrtTbl& table, const CZnBoardItm& level, std::string_view tablePicture,
                       const JoinHandler& join);
