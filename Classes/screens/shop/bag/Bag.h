#pragma once

#include "stage/PopupLayer.h"

class CZunCell;
class CZunView;
struct CZnBagDB;
struct CZnUseBagItmArg;

/// The bag: what the player owns, each with a button to use it.
class CZunLyrMyItems final : public PopupLayer {
public:
    CZunLyrMyItems() : PopupLayer(kNoPop) {}
    static CZunLyrMyItems* create();

    void InitItemList();

private:
    enum Child { kList = 1001 };

    bool init() override;
    void InitItemCell(CZunCell* row, const CZnBagDB& entry, float x);
    void OnClickUseBagItem(int bagKey);

    CZunView* list_ = nullptr;
    Node* empty_hint_ = nullptr;
    bool use_locked_ = false;
};

/// The server has changed the bag.
void RefMyBag();
/// The server's answer to the use of an item.
void RecvApplyUseBagItem(const CZnUseBagItmArg& answer);
