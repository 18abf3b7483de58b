#pragma once

#include <optional>

#include "GavoCtrl/Choice.h"
#include "screens/lobby/rooms/RoomScreen.h"

class CZunCell;
class CZunView;

/// The friend rooms: private tables with a name and perhaps a password.
class CZunLyrPlayFriend final : public RoomScreen {
public:
    static CZunLyrPlayFriend* create();

    /// Lists the data store's rooms, and selects the first.
    void InitLayer();

private:
    bool init() override;
    void AddButtons();
    void AddLabel();
    void OnClosed() override;

    void OnChangeView(CZunCell* row);
    /// Tells the player when there is none.
    std::optional<int> SelectedRoom() const;
    void OnClickJoin();
    void OnClickWat();

    CZunView* rows_ = nullptr;
    Choice<CZunCell> selected_;
};

/// The server has told of rooms.
void RecvRomMsg();
