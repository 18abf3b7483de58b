#pragma once

#include <array>
#include <string_view>

#include "GavoCtrl/Placed.h"
#include "model/rules/SeatId.h"

class CZunLyrTable;
struct CZnUsItmArg;

/// One throw of an interactive item from seat to seat. It removes itself afterwards.
/// Every stage looks the two seats up anew, since a player may leave while the item is in the air.
class CZunLyrItmAnima final : public Node {
public:
    /// A point for each CZnSeatId from Left to Nowhere.
    using BySeat = std::array<Point, 4>;

    explicit CZunLyrItmAnima(const CZunLyrTable& table) : table_(table) {}
    static CZunLyrItmAnima* create(const CZunLyrTable& table) { return engine::create<CZunLyrItmAnima>(table); }

    void RecvUseItems(const CZnUsItmArg& thrown);

private:
    void OnUseItemFlower();
    void OnUseItemGlass();
    void OnUseItemEgg();
    void ThrowEgg();
    void OnUseItemTank();
    void OnUseItemGoast();
    void OnUseItemRing();
    void HangRing();
    void OnUseItemBullet();
    void AddBombAnima();
    /// The last explosion, and the sooty face that it leaves.
    void BlowUp();
    void AddBlackFace();

    CZnSeatId Thrower() const;
    CZnSeatId Target() const;
    /// For what covers the target's avatar, which is smaller at the side seats.
    float AvatarScale() const { return Target() == CZnSeatId::Bottom ? 1 : 0.8f; }

    struct Flight {
        float runUp = 10;
        /// Scaled to this on arrival, when it is above 0.
        float scaleAfter = 0;
        /// Seconds from the arrival to the removal; below 0 it stays until the layer closes.
        float removeAfter = -1;
    };
    static constexpr float kEggScale = 0.95f;
    static constexpr float kRingStageSeconds = 0.52f;

    /// Flies a picture from the thrower to the target, after a short run-up.
    Placed<Sprite> Fly(std::string_view file, const BySeat& from, const BySeat& to, Flight flight);
    Placed<Sprite> Fly(std::string_view file, const BySeat& from, const BySeat& to) {
        return Fly(file, from, to, Flight{});
    }
    Placed<Node> PlayAt(std::string_view animation, CZnSeatId seat, const BySeat& places);
    void CloseAfter(float seconds);
    void OnAnimaOver() { removeFromParent(); }

    const CZunLyrTable& table_;
    int32_t thrower_id_ = -1;
    int32_t target_id_ = -1;
};
