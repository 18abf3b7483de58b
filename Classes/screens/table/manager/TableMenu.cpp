/*
 * Builds a drop-down column of buttons from a small table of picture, sound and handler, and runs
 * the chosen handler after closing itself. The menu keeps the id of the table it was opened for,
 * and only the Back entry uses it.
 */
#include "screens/table/manager/TableMenu.h"

#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/community/friends/Friends.h"
#include "screens/community/mail/Mail.h"
#include "screens/lobby/settings/SettingsMenu.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/tutorial/rules/RulesPanel.h"

// With a menu already open, the argument is ignored and that menu is returned.
CZunLyrReturn* CZunLyrReturn::create(int32_t tableId) {
    auto* menu = FindOpenScreen<CZunLyrReturn>(StageTag::TableMenu);
    return menu ? menu : PushScreen<CZunLyrReturn>(StageTag::TableMenu, tableId);
}

bool CZunLyrReturn::init() {
    struct Entry {
        const char* picture;
        void (*sound)();
        void (CZunLyrReturn::*handler)();
    };
    constexpr Entry kEntries[] = {
        {"Hall", NtfPlayClose, &CZunLyrReturn::OnClickHall},
        {"B", NtfPlayClose, &CZunLyrReturn::OnClickBack},
        {"PX", NtfPlayDefBtnSnd, &CZunLyrReturn::OnClickPaiXing},
        {"F", NtfPlayDefBtnSnd, &CZunLyrReturn::OnClickFriBtn},
        {"M", NtfPlayDefBtnSnd, &CZunLyrReturn::OnClickMailBtn},
        {"Se", NtfPlayDefBtnSnd, &CZunLyrReturn::OnClickSysetBtn},
        {"H", NtfPlayDefBtnSnd, &CZunLyrReturn::OnClickHelpBtn},
    };

    setSize({182, 455});
    Add(Picture("SmallImg/J1_shezhiBackground.png")).CornerAt(0, 0).FlipX();
    Add(Picture("SmallImg/J1_shezhiBackground.png")).CornerAt(width() / 2, 0);
    float y = 391;
    // The first button stands at 391 and each next one 64 lower, so the seventh ends at 391 - 6 *
    // 64 = 7. The tap handler captures its entry by value, as it runs long after this loop.
    for (const Entry& entry : kEntries) {
        Add(Button(Format("BtnImg/btnSet%s01.png", entry.picture), Format("BtnImg/btnSet%s02.png", entry.picture)))
            .At(width() / 2, y, anchor::kBottom)
            .OnTap([this, entry] {
                entry.sound();
                // Leaves before Close, so the menu stays open; only the sound is heard.
                if (entry.handler == &CZunLyrReturn::OnClickBack && table_id_ <= 0) return;  // no table to leave
                // The handler runs on this object after Close, so Close must not destroy the menu
                // at once.
                Close();
                (this->*entry.handler)();
            });
        y -= 64;
    }
    return true;
}

// Sends table id 0 rather than table_id_, and changes no screen itself.
void CZunLyrReturn::OnClickHall() {
    CZnCSPlayOp::PostToSever(0, PlayOp::BackToHall);
}

void CZunLyrReturn::OnClickBack() {
    // Looked up afresh, since the table may have closed while the menu was open.
    if (CZunLyrTable* table = FindTableScreen(table_id_)) table->SimClickLeaveBtn();
}

void CZunLyrReturn::OnClickPaiXing() {
    CZunRule::create();
}

void CZunLyrReturn::OnClickFriBtn() {
    CZunLyrAddFriend::create();
}

void CZunLyrReturn::OnClickMailBtn() {
    CZunLyrMail::create();
}

void CZunLyrReturn::OnClickSysetBtn() {
    CZunLyrPlaySet::create(playSet_tag::System);
}

void CZunLyrReturn::OnClickHelpBtn() {
    CZunLyrPlaySet::create(playSet_tag::Rules);
}
