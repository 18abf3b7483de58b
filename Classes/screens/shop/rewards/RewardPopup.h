#pragma once

#include <map>

#include "screens/shop/common/Celebration.h"

struct CZnMailDB;

/// Shows what the player has just received, and flies it into the corner of the screen.
class CZunLyrGetItem final : public Celebration {
public:
    static CZunLyrGetItem* create(int itemId);
    /// For a mail's attachments and coins.
    static CZunLyrGetItem* create2(const CZnMailDB& mail);

private:
    void InitSignItem(int itemId);
    void InitGetItem(const CZnMailDB& mail);
    /// Lines the pictures up by their slots, and sends them off one after another.
    void ItemsMoveTo(const std::map<size_t, Node*>& pictures);
};
