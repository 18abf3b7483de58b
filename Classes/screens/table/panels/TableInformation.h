#pragma once

#include "stage/PopupLayer.h"

class CZunJoin;
class CZunTable;

/// How the players have fared at a table, as of the moment it is made. It drops in from above.
class CZunLyrCurTableInf final : public PopupLayer {
public:
    /// Without a table it shows only the column heads.
    static CZunLyrCurTableInf* create(CZunTable* table);

    void NtfEnterScene() override;
    void NtfExitScene() override;

private:
    bool init() override;
    void AddLabels();
    void AddDetails(CZunTable& table);
    void AddOnJoin(const CZunJoin& join, float y);
};
