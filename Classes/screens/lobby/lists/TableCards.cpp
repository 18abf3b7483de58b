#include "screens/lobby/lists/TableCards.h"

#include "GavoUtil/text/Numbers.h"
#include "config/Lookups.h"
#include "model/store/DataStore.h"
#include "screens/Screen.h"

namespace {

constexpr Size kCardSize{700, 390};
constexpr float kTableY = 110;
constexpr float kMiddle = kCardSize.width / 2;
/// The lists show a level busier than it is.
constexpr int64_t kOnlineFactor = 9;

void AddTable(CZunCell& card, int id, CZunButton* table, const JoinHandler& join) {
    card.setSize(kCardSize);
    card.SetForwardsTouches(true);
    Describe(&card).UserValue(id).OnClick({});
    card.Add(table).At(kMiddle, kTableY, anchor::kBottom).UserValue(id).Grows().OnTap(join);
}

/// Printed on the table, so that they swell with it.
void AddStakes(Node* table, const CZnBoardItm& level, float anteScale, float anteLabelY) {
    const auto print = [table](Node* node, float y, Point anchor) {
        return AddTo(table, node).At(table->width() / 2, y - kTableY, anchor).Z(5);
    };
    print(Picture("SmallImg/bkg_playbz_dizhu.png"), anteLabelY, anchor::kBottom);
    print(AddNumImg(level.ante, DigitStyle::Count), 317, anchor::kCenter).Scale(anteScale);
    print(AddNumImg(level.minIn, DigitStyle::Count), 272, anchor::kCenter);
    print(Picture("ImgTxt/guibinchang_text.png"), 230, anchor::kBottom);
}

CZunCell* VipCard(int id, const CZnBoardItm& level, std::string_view tablePicture, const JoinHandler& join) {
    CZunCell* card = CZunCell::create();
    card->Add(Picture("SmallImg/imgGirl001.png")).At(kMiddle, 380, anchor::kBottom);
    CZunButton* table = Button(tablePicture);
    AddStakes(table, level, 0.6f, 327);
    AddTable(*card, id, table, join);
    return card;
}

/// Two players face each other across the table.
Point PlaceOf(const CZnTrtTbl& table, size_t seat) {
    constexpr std::array<Point, 3> kPlaces{{{kMiddle, 128}, {72, 280}, {628, 280}}};
    if (seat == 0 && table.GetJnCount() == 2) return kPlaces[table.seats[1].IsTaken() ? 2 : 1];
    return kPlaces.at(seat);
}

void AddPlayer(CZunCell& card, const VipSeat& player, Point place) {
    if (const std::string avatar = GetImgRes(player.iconId); !avatar.empty()) {
        card.Add(Picture("SmallImg/bkg_pic_self01.png")).At(place).Stretch({81, 81});
        card.Add(Picture(avatar)).At(place).Stretch({64, 64});
    }
    card.Add(OutlinedText(player.nickname.View(), 20)).At(place + Point(0, 54), anchor::kCenter);
    card.Add(OutlinedText(GavoNumTransfer(player.coins), 20, color::kGold)).At(place - Point(0, 53), anchor::kCenter);
}

}  // namespace

CZunButton* LevelTable(const CZnBoardItm& level, std::string_view picture) {
    CZunButton* table = Button(picture);
    AddStakes(table, level, 1, 335);
    return Describe(table).UserValue(level.pid);
}

GavoTableCell* GavoTableCell::create(const CZnBoardItm& level, std::string_view tablePicture, const JoinHandler& join) {
    auto* card = engine::create<GavoTableCell>();
    AddTable(*card, level.pid, LevelTable(level, tablePicture), join);
    card->AddOnlineCount();
    return card;
}

void GavoTableCell::AddOnlineCount() {
    Add(Picture("SmallImg/E11_wenzibeijing.png")).At(kMiddle, 65);
    Add(Picture("SmallImg/E11_xiaotouxiang.png")).At(kMiddle - 56, 65);
    online_ = Add(BoxedText(OnlineCount(), 25, {130, 35}, HAlign::Center)).At(kMiddle + 12, 66);
    EventManager::sharedEventManager()->addObserver(this);
}

std::string GavoTableCell::OnlineCount() const {
    return std::to_string(kOnlineFactor * g_pDTMng->GetPlyCountOfTable(GavoGetUDT(this)));
}

void GavoTableCell::onEventDone(const GameEvent& event) {
    const auto* count = std::get_if<LevelPlayerCount>(&event);
    if (count && count->level == userValue()) online_->SetTextValueW(OnlineCount());
}

CZunCell* VipLevelCard(const CZnBoardItm& level, std::string_view tablePicture, const JoinHandler& join) {
    return VipCard(level.pid, level, tablePicture, join);
}

CZunCell* VipTableCard(const CZnTrtTbl& table, const CZnBoardItm& level, std::string_view tablePicture,
                       const JoinHandler& join) {
    CZunCell* card = VipCard(table.tableId, level, tablePicture, join);
    for (size_t seat = 0; seat < table.seats.size(); ++seat) {
        if (table.seats[seat].IsTaken()) AddPlayer(*card, table.seats[seat], PlaceOf(table, seat));
    }
    return card;
}
