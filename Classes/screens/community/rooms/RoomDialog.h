#pragma once

#include "protocol/wire/TableRequests.h"
#include "stage/PopupLayer.h"

class CZunEditor;
struct CZnRomInf;

/// Shows a friend room's name and number, asks for its password if it has one, and applies to enter it.
/// It stays open after applying, so that a wrong password can be corrected.
class RoomDialog : public PopupLayer {
protected:
    RoomDialog(int roomId, RoomOp op) : PopupLayer(0.1f), room_id_(roomId), op_(op) {}

private:
    bool init() override;
    void AddRoom(const CZnRomInf& room);
    void OnClickApply();

    int room_id_;
    RoomOp op_;
    CZunEditor* password_ = nullptr;
};

// The `create` of both leaves a dialog that is already open as it is.

class CZunLyrApplyJoin final : public RoomDialog {
public:
    explicit CZunLyrApplyJoin(int roomId) : RoomDialog(roomId, RoomOp::Join) {}
    static CZunLyrApplyJoin* create(int roomId);
};

class CZunLyrApplySider final : public RoomDialog {
public:
    explicit CZunLyrApplySider(int roomId) : RoomDialog(roomId, RoomOp::Watch) {}
    static CZunLyrApplySider* create(int roomId);
};
