#pragma once

#include <cstdint>
#include <string_view>

#include "GavoCtrl/Engine.h"
#include "model/rules/SeatId.h"

class CZunJoin;
class CZunText;
class RoundAvatar;

/// Who sits at a seat: picture, name and chips. It is laid out in the seat's space.
class SeatHead final : public Node {
public:
    explicit SeatHead(CZnSeatId seat) : seat_(seat) {}
    bool init() override;

    void InitHeadInfor(const CZunJoin& join);
    /// Only the picture and the name.
    void ShowPerson(std::string_view picture, std::string_view name);
    void ClearHeadInfor();
    void RefJetn(int32_t chips);
    /// The number of chips on show, which lags behind the model's while they fly.
    int32_t Chips() const { return chips_; }

    /// A side seat's name and chips make way for the player's pop-up.
    void SlidePlate(bool aside);

private:
    void AddFrames();

    CZnSeatId seat_;
    int32_t chips_ = 0;
    RoundAvatar* avatar_ = nullptr;
    Node* plate_ = nullptr;
    CZunText* name_ = nullptr;
    Sprite* coin_ = nullptr;
    Node* chip_digits_ = nullptr;
};
