// Older forms of the detail screen's parts. No control leads to them.

#include "GavoCtrl/scroll/View.h"
#include "GavoUtil/Lookup.h"
#include "config/Lookups.h"
#include "config/TableMng.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "screens/Screen.h"
#include "screens/table/tournament/SignUp.h"
#include "screens/table/tournament/detail/Facts.h"
#include "screens/table/tournament/detail/TournamentDetail.h"
#include "screens/table/tournament/panels/PrizePanel.h"
#include "screens/table/tournament/panels/TablesPanel.h"

namespace {

constexpr std::string_view kRule = "SmallImg/imgAnteLine.png";

// Puts one player around the centre `at`: the frame over the picture, the name 38 above and the
// chips 38 below. The own player's name is gold.
void AddPreviewSeat(Node* preview, const ChampSeat& seat, Point at) {
    const Color ink = seat.accountId == GetMasterID() ? color::kGold : color::kWhite;
    AddTo(preview, Picture(GetImgRes(seat.iconId))).At(at).Stretch({56, 56});
    AddTo(preview, Picture("SmallImg/bkg_picture_myself02.png")).At(at);
    AddTo(preview, PlainText(seat.nickname.View(), 12, ink)).At(at + Point(0, 38));
    AddTo(preview, PlainText(GavoNumTransfer(seat.chips), 12)).At(at - Point(0, 38));
}

}  // namespace

// ReturnToTournament ignores the call unless the own sign-up is in the playing state, so otherwise
// a tap gives only the sound.
void CZunGameInfojb::OnClickEnter() const {
    NtfPlayDefBtnSnd();
    if (champ_) ReturnToTournament(champ_->pid);
}

// Writes the tournament's terms and its present state as ten lines in place of the two sheets.
// Without details from the server, a default record stands in for them.
void CZunGameInfojb::AddMatchDetailNode2() {
    if (!champ_) return;
    const CZnChmpInf detail = Detail() ? *Detail() : CZnChmpInf{};
    // Returns a default record for a level that the schedule lacks, so the lines below need no
    // null check. Indices start at 0 but `anteLevel` at 1: at level 3 the current ante is step(2)
    // and the next one step(3).
    const auto step = [this](int index) {
        const CZnAnteUp* found = g_TableMng->GetAnteUp(champ_->anteUp, index);
        return found ? *found : CZnAnteUp{};
    };
    const std::string lines[] = {
        "备     注  " + champ_->desc,
        "起始游戏币：" + GavoNumTransfer(champ_->jeton),
        "起始盲注：" + GavoNumTransfer(step(0).ante),
        Format("涨底时间：%d分钟", step(0).interval),
        "距下次休息 还有：0分钟",
        "当前底注：" + GavoNumTransfer(step(detail.anteLevel - 1).ante),
        "下一级底注：" + GavoNumTransfer(step(detail.anteLevel).ante),
        "最高游戏币：" + GavoNumTransfer(detail.highestChips),
        "最低游戏币：" + GavoNumTransfer(detail.lowestChips),
        "平均游戏币：" + GavoNumTransfer(detail.averageChips),
    };
    // The lines take the same space as the two sheets, which have to be hidden first.
    terms_->setVisible(false);
    progress_->setVisible(false);
    float y = 454;
    for (const std::string& line : lines) {
        // The step comes before the drawing, so the first rule lies at 419 and the tenth at 104,
        // each with its text 3 above it.
        y -= 35;
        AddTo(child(kDetails), PlainText(line, 20)).CornerAt(230, y + 3).Z(10);
        AddTo(child(kDetails), Picture(kRule)).At(width() / 2, y).Z(10);
    }
}

// Lists the entries from last to first, five columns to a row, each 100 wide.
void CZunLyrBonus::AddToRankView(std::span<const CChmpRnkA> entries) {
    // The last entry, which would come out on top, must have a date; if it has none, the list
    // stays untouched.
    if (entries.empty() || entries.back().date <= 0) return;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        CZunCell* row = CZunCell::create({List()->width(), 40});
        row->Add(Picture(kRule)).CornerAt(0, 0);
        float x = 0;
        for (const std::string& text : {std::to_string(entry->accountId), entry->nickname, std::to_string(entry->chips),
                                        std::to_string(entry->rank), std::to_string(entry->date)}) {
            row->Add(PlainText(text, 26)).CornerAt(x, 2);
            x += 100;
        }
        List()->AddViewCell(row);
    }
    ShowRows();
}

// Adds a strip 67 high along the top. The title stands there even while the details haven't
// arrived; the two counts need them.
void CZunLyrMatchTable::AddTopLabelRight() {
    Node* heading = Add(Group({width(), 67})).At(0, height() - 67).Z(30);
    AddTo(heading, PlainText("牌 桌", 20)).CornerAt(20, 36);
    const CZnChmpInf* detail = g_pDTMng->GetChampDetail(champ_id_);
    if (!detail) return;
    const std::string tables = "当前开启 " + GavoNumTransfer(detail->tableCount) + " 张牌桌";
    AddTo(heading, PlainText(tables, 18, color::kSkyBlue)).CornerAt(20, 6);
    AddTo(heading, PlainText(Format("剩余%d 人", detail->remainingCount), 18, color::kSkyBlue)).CornerAt(260, 6);
}

// Marks the tapped row and previews its table. The row carries the table's id as its user value,
// which is how the table is found again in the stored list.
void CZunLyrMatchTable::OnChangeView(CZunCell* row) {
    // The old row is released before the new one is marked, so tapping the same row twice leaves
    // it selected.
    if (selected_) selected_->NtfUnselected();
    selected_ = row;
    row->NtfSelected();
    const std::vector<CZnTblInf>* tables = g_pDTMng->GetOneTableInf(champ_id_);
    const CZnTblInf* table = tables ? FindBy(*tables, &CZnTblInf::tableId, GavoGetUDT(row)) : nullptr;
    // The selection has moved by now, but without the table's data the preview stays as it was.
    if (!table) return;

    // Replacing under one tag removes the previous preview with its players, so previews don't
    // pile up as rows are tapped.
    Node* preview = Replace(kPreview, Group({271, 184})).At(517, 78).Z(30);
    AddTo(preview, Picture("BtnImg/bkg_paizhuobeijing.png")).Centered();
    const bool headsUp = table->GetJnCount() == 2;
    // Two players face each other at height 92. With another number the first two sit higher, at
    // 125, and the third below them in the middle.
    const Point places[] = {{45, headsUp ? 92 : 125}, {226, headsUp ? 92 : 125}, {135, 50}};
    const Point* place = places;
    for (const ChampSeat& seat : table->seats) {
        // `place` moves on only for a taken seat, so an empty one leaves no gap. There are three
        // places, and so no more than three seats may be taken.
        if (seat.IsTaken()) AddPreviewSeat(preview, seat, *place++);
    }
    // Carries the table's id as its user value, so each preview needs a new button for its own
    // table.
    Replace(kWatchPreviewed, Button({132, 42}, "BtnImg/btn_friend01.png", "BtnImg/btn_friend02.png"))
        .At(579, 20)
        .Z(30)
        .Priority(-1)
        .Caption("旁 观")
        .UserValue(table->tableId)
        .OnTap(OnClickSider);
}
