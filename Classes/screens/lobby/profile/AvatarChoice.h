#pragma once

#include "stage/PopupLayer.h"

class AvatarCell;
class CZnImgPicker;
class CZunViewLR;
struct CZnIconInI;

/// All avatars in a row: the player picks a free or owned one, or goes on to unlock a priced one.
class CZunLyrSelIcon final : public PopupLayer {
public:
    CZunLyrSelIcon() : PopupLayer(kNoPop) {}
    static CZunLyrSelIcon* create();
    static CZunLyrSelIcon* Find();

    /// The list of owned avatars has come.
    void FlushIcon();
    /// The player's avatar has changed.
    void SetHeadIcon();

    /// Appends a cell that takes a photo of the player's own. The server cannot keep one, so no screen offers it.
    void AddCurIconToCell();

private:
    bool init() override;
    void InitIconLayer();
    void AddIconToCell(const CZnIconInI& avatar);
    void OfferChoice(AvatarCell* cell);
    void Select(AvatarCell* cell);
    void MarkChosen(AvatarCell* cell);

    void OnClickViewItem(AvatarCell* cell);
    void OnSelectIcon(AvatarCell* cell);
    void OnClickBuy(AvatarCell* cell);
    /// A choice holds at once, so no button confirms it at present.
    void OnClickConfirm() { Close(); }

    // AvatarPhoto.cpp
    void uplodeIcon();
    void OnClickPickedImg(CZnImgPicker* panel);
    void OnRefHead();

    CZunViewLR* list_ = nullptr;
    Weak<AvatarCell> selected_;
    Weak<AvatarCell> chosen_;
};
