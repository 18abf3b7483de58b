#pragma once

#include <array>

#include "screens/shop/bag/DetailsForm.h"

class CZunView;

/// An editor for the postal address. No control leads to it, and it sends nothing.
class CZunLyrAddr final : public DetailsForm {
public:
    static CZunLyrAddr* create() { return engine::create<CZunLyrAddr>(); }

private:
    enum Level : size_t { kProvince, kCity, kCounty, kLevelCount };

    bool init() override;
    void DropDown(size_t level);
    void AddPlace(size_t level, int id, const std::string& name);
    void Choose(size_t level, int id, const std::string& name);

    std::array<CZunButton*, kLevelCount> pickers_{};
    std::array<int, kLevelCount> chosen_{};
    CZunView* places_ = nullptr;
};
