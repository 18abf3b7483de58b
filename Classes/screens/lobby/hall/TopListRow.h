#pragma once

#include "GavoCtrl/Engine.h"
#include "engine/scene/TableView.h"

struct CZnTopDT;

/// One row of the hall's top list.
class GavoLeftItem final : public engine::TableCell {
public:
    static constexpr Size kSize{333, 80};

    /// Places count from 1.
    void setData(const CZnTopDT& entry, size_t place);
    /// The only row of an empty list.
    void ShowEmpty();
    /// 0 in the empty row.
    int AccountId() const { return account_id_; }

    void setHighlighted(bool highlighted) override;

private:
    void Clear();
    void drawInfo(const CZnTopDT& entry);
    void DrawPlace(int place);

    int account_id_ = 0;
    Sprite* background_ = nullptr;
};
