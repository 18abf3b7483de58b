/*
 * Lets the player choose a card face and a card back, each from a row of up to four styles. Both
 * rows run the same code, and a StyleKind supplies what differs. A tap on an available style only
 * marks it; Commit stores and sends it once TryToPostToSever is called. A tap on a locked style
 * asks for the price instead, and agreeing sends the purchase at once.
 */
#include "screens/lobby/settings/CardStylePage.h"

#include "GavoUtil/Settings.h"
#include "config/Lookups.h"
#include "config/TableMng.h"
#include "model/player/Player.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/shop/store/BuySuccess.h"

namespace {

constexpr size_t kStyleCount = 4;
// The first two styles of a row never need unlocking; those from index 2 on do, unless owned or in
// use.
constexpr size_t kFreeStyles = 2;
constexpr Size kStyleSize{83, 115};

/// All in which faces and backs differ.
struct StyleKind {
    // Picks this row's styles out of the icon table, by comparison with each entry's type.
    int iconType;
    std::string_view caption;
    float y;
    CZnVType value;
    ValueChange change;
    IconOp purchase;
    std::string_view settingKey;
    bool (CZunGmPly::*owns)(int32_t) const;
    // Indexed from the first priced style: the style at index 2 takes entry 0, which is 3 for
    // faces and 6 for backs.
    std::array<int, kStyleCount - kFreeStyles> successPictures;  ///< Of the priced styles, for CZunBuySuccess.
};

constexpr StyleKind kFaces{
    .iconType = 3,
    .caption = "ImgTxt/bkg_playsyset05.png",
    .y = 277,
    .value = CZnVType::CardFace,
    .change = ValueChange::CardFace,
    .purchase = IconOp::BuyCardFace,
    .settingKey = setting::kCardFaceStyle,
    .owns = &CZunGmPly::IsImgBrand,
    .successPictures = {3, 4},
};
constexpr StyleKind kBacks{
    .iconType = 2,
    .caption = "ImgTxt/bkg_playsyset04.png",
    .y = 85,
    .value = CZnVType::CardBack,
    .change = ValueChange::CardBack,
    .purchase = IconOp::BuyCardBack,
    .settingKey = setting::kCardBackStyle,
    .owns = &CZunGmPly::IsImgBack,
    .successPictures = {6, 5},
};

}  // namespace

/// The four faces, or the four backs.
class StyleRow final : public CZunLayer {
public:
    explicit StyleRow(const StyleKind& kind) : kind_(kind), held_(g_pSelf->GetValue(kind.value)) {}

    /// Sends the chosen style, unless none was chosen or it is the one that the player had.
    bool Commit() const;

private:
    // The covers of locked styles are tagged kFirstCover + index, so those at index 2 and 3 get 23
    // and 24. New tags must keep clear of that range.
    enum Child { kFlash = 20, kFirstCover };

    bool init() override;
    void AddStyle(size_t index, const CZnIconInI& style);
    bool NeedsUnlock(size_t index, const CZnIconInI& style) const;
    void OnClickStyle(size_t index, const CZnIconInI& style);
    void Select(size_t index);
    /// The player has agreed to the price.
    void OnJudgeClick(size_t index, const CZnIconInI& style);
    // Styles stand 160 apart. Half the size of 83 x 115 is added to reach the centre, so index 0
    // lies at (371.5, 57.5) and index 1 at (531.5, 57.5).
    static Point PlaceOf(size_t index) { return Point(330 + 160 * index, 0) + kStyleSize.center(); }

    // Only a reference, so the kind must outlive the row, as the constants kFaces and kBacks do.
    const StyleKind& kind_;
    const int held_;
    int chosen_ = 0;
    Node* halo_ = nullptr;
};

bool StyleRow::init() {
    setSize({kDesignSize.width, kStyleSize.height});
    setY(kind_.y);
    SetBlocked(false);
    Add(Picture(kind_.caption)).At(215, height() / 2);
    // Made before the styles, because AddStyle may already select the one in use, and Select moves
    // the halo.
    halo_ = Add(Animation("xuanpaihuxidonghua")).Z(2).Hidden();

    size_t index = 0;
    for (const auto& [item, row] : g_TableMng->icons) {
        // A style's index is its rank among the table's entries of this type. Entries after the
        // fourth are passed over.
        if (row.type == kind_.iconType && index < kStyleCount) AddStyle(index++, row);
    }
    // A held value of 0 puts the halo on the first style but leaves chosen_ at 0, so Commit sends
    // nothing until the player taps.
    if (held_ == 0) Select(0);
    return true;
}

void StyleRow::AddStyle(size_t index, const CZnIconInI& style) {
    Add(Button(kStyleSize, GetImgRes(style.icon))).At(PlaceOf(index), anchor::kCenter).OnTap([this, index, style] {
        OnClickStyle(index, style);
    });
    if (NeedsUnlock(index, style)) {
        Add(Picture("SmallImg/bkg_huisebacj.png")).At(PlaceOf(index)).Z(1).Tag(kFirstCover + index);
    } else if (style.item == held_) {
        // Goes the same way as a tap, which sets chosen_ to the held style; Commit then sees no
        // change.
        OnClickStyle(index, style);
    }
}

bool StyleRow::NeedsUnlock(size_t index, const CZnIconInI& style) const {
    // The style in use counts as unlocked even if the ownership check says otherwise.
    return index >= kFreeStyles && style.item != held_ && !std::invoke(kind_.owns, *g_pSelf, style.item);
}

void StyleRow::OnClickStyle(size_t index, const CZnIconInI& style) {
    if (NeedsUnlock(index, style)) {
        ShowQuestion(Format("您将花费%d解锁新的牌样式，是否确认？", style.price),
                     {"确定", {this, [this, index, style] { OnJudgeClick(index, style); }}}, {"取消"});
        return;
    }
    chosen_ = style.item;
    Select(index);
}

void StyleRow::Select(size_t index) {
    if (index < kFreeStyles) {
        NtfPlayDefBtnSnd();
        // Only the free styles are written to the local settings, numbered from 1: index 1 is
        // stored as 2.
        SetZunInt(kind_.settingKey, static_cast<int>(index) + 1);
    }
    Describe(halo_).At(PlaceOf(index)).Visible(true);
    // The flash removes itself after 0.67 seconds. A quick second tap replaces it, so there is
    // never more than one in the row.
    Replace(kFlash, Animation("xuanpaidonghua"))
        .At(PlaceOf(index))
        .Z(3)
        .Run(act::sequence({act::delay(0.67f), act::remove()}));
}

// A player who is short of coins hears so from the server.
void StyleRow::OnJudgeClick(size_t index, const CZnIconInI& style) {
    // Sent before the coins are compared, so that the server also hears from a player who is short
    // and can answer. Buying does not set chosen_.
    CZnCSIcon::PostToSever(kind_.purchase, style.item);
    if (g_pSelf->GetINT64(CZnVType::Coins) < style.price) return;
    CZunBuySuccess::create2(kind_.successPictures.at(index - kFreeStyles), true);
    removeChildByTag(kFirstCover + index);
}

// Nothing is chosen when the style in use is not among those shown, and what nobody chose is not sent.
bool StyleRow::Commit() const {
    if (chosen_ == 0 || chosen_ == held_) return false;
    g_pSelf->SetValue(kind_.value, chosen_);
    CZnCSMdyValue::PostToSever(kind_.change, chosen_);
    return true;
}

bool CZunLyrSysetCard::init() {
    faces_ = Add(engine::create<StyleRow>(kFaces));
    backs_ = Add(engine::create<StyleRow>(kBacks));
    return true;
}

bool CZunLyrSysetCard::TryToPostToSever() {
    // Both rows are committed before the results are joined. Written as one expression with ||, a
    // changed back would keep the face from being sent.
    const bool backChanged = OnJudgeCard();
    const bool faceChanged = OnJudgeCardBack();
    return backChanged || faceChanged;
}

bool CZunLyrSysetCard::OnJudgeCard() const {
    return backs_->Commit();
}

bool CZunLyrSysetCard::OnJudgeCardBack() const {
    return faces_->Commit();
}
