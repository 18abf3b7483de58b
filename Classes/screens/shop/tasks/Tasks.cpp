/*
 * Lists the tasks of one group at a time and acts on the button in each row. A tab calls
 * ShowGroup, which empties the list and builds a row for each task; AddTaskButton then gives an
 * unfinished task a button that travels to it and a finished one a button that claims its reward.
 * Both handlers keep the task's id and look the task up again when clicked. Closing the popup
 * calls RefTaskRed on the bottom bars.
 */
#include "screens/shop/tasks/Tasks.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/TabStrip.h"
#include "GavoCtrl/scroll/View.h"
#include "config/Lookups.h"
#include "protocol/client/ShopSenders.h"
#include "screens/Screen.h"
#include "screens/community/share/Share.h"
#include "screens/lobby/QuickStart.h"
#include "screens/lobby/hall/BottomBar.h"
#include "screens/lobby/lists/TableLists.h"
#include "screens/shop/common/BalanceLine.h"
#include "screens/shop/tasks/InviteRewards.h"
#include "screens/shop/tasks/TaskGroups.h"
#include "screens/table/tournament/list/TournamentList.h"

namespace {

constexpr float kRowMiddle = 51;
constexpr Size kButtonSize{132, 44};
constexpr Point kButtonCorner{750, 29};

/// The task that has to be completed first, or null.
const CZnTaskInI* Obstacle(const CZnTaskInI& task) {
    // No task found for pre means nothing stands in the way. The test looks one step back and does
    // not follow the chain further.
    const CZnTaskInI* before = GetTaskInI(task.pre);
    return before && !before->IsComplete() ? before : nullptr;
}

void OnClickGet(int taskId, CZunButton* button) {
    // Set at once, without waiting for an answer to the message below. The row is not rebuilt
    // here, so hiding the button is what shows the claim.
    if (CZnTaskInI* task = GetTaskInI(taskId)) task->taken = true;
    CZnCSTask::PostToSever(taskId);
    button->setVisible(false);
    g_GmAnaly->NtfOnEvent("领取Task", "TaskID", "%d", taskId);
}

void TravelTo(TaskKind kind) {
    switch (kind) {
        case TaskKind::ComTable:
        case TaskKind::AntiOne:
        case TaskKind::AntiAgain:
        case TaskKind::AntiMore: QuickStart(); break;
        case TaskKind::CupRank: CZunLyrPlayjb::create(); break;
        case TaskKind::OnShare: CZunLyrShare::create(0); break;
        case TaskKind::OnInvite: CZunLyrReward::create(); break;
        // Kinds without a case of their own end here.
        default: CZunLyrPlaybz2::create2();
    }
}

}  // namespace

CZunLyrTask* CZunLyrTask::create() {
    return OpenScreen<CZunLyrTask>(StageTag::Tasks);
}

bool CZunLyrTask::init() {
    AddDialog("ImgTxt/imgTxtTasks.png");
    AddWell(this);
    Add(TabStrip::create({{"常  规", [this] { ShowGroup(CZnTaskInI::kEverydayGroup); }},
                          {"梦  幻", [this] { ShowGroup(CZnTaskInI::kFantasyGroup); }}}))
        .At(444, 470)
        .Z(10);
    list_ = Add(CZunView::create({904, 404})).At(116, 59).Z(30);
    empty_hint_ = Add(PlainText("当前没有任务", 24)).At(568, 260).Z(30);
    // Has to come after list_ and empty_hint_ are set, because ShowGroup uses both without a null
    // test.
    ShowGroup(CZnTaskInI::kEverydayGroup);
    return true;
}

void CZunLyrTask::OnClosed() {
    for (CZunLyrBtm* bar : CZunLyrBtm::All()) bar->RefTaskRed();
}

void CZunLyrTask::ShowGroup(int group) {
    // Cells are appended below, so the former group's rows have to go first.
    list_->ResetView();
    for (const CZnTaskInI* task : SeperateTaskList(group)) list_->AddViewCell(AddTaskToCell(*task));
    list_->NtfLayoutCell2();
    empty_hint_->setVisible(list_->Cells().empty());
}

CZunCell* CZunLyrTask::AddTaskToCell(const CZnTaskInI& task) {
    CZunCell* row = CZunCell::create({904, 102});
    row->SetForwardsTouches(true);
    row->Add(Picture("SmallImg/bkg_task_list.png")).Centered();
    row->Add(Picture(GetImgRes(task.icon))).At(58, kRowMiddle);
    row->Add(OutlinedText(task.name, 24)).At(112, 68, anchor::kLeft);
    row->Add(Digits(Format("%df%d", task.progress, task.count), DigitStyle::Count)).At(112, 20).Scale(0.7f);
    row->Add(Picture("ImgTxt/imgReward.png")).At(420, kRowMiddle);
    row->Add(Picture(kCoinIcon)).At(472, kRowMiddle).Scale(0.65f);
    row->Add(AddNumImg(task.gems, DigitStyle::Coins)).At(492, kRowMiddle, anchor::kLeft);
    // A task that is incomplete with progress 0 gets no status picture.
    if (task.IsComplete() || task.progress > 0) {
        row->Add(Picture(task.IsComplete() ? "ImgIcon/imgDoneTask.png" : "ImgIcon/imgGoingTask.png"))
            .At(675, kRowMiddle);
    }
    AddTaskButton(row, task);
    // A locked row keeps its button; OnClickQian makes the same test and names the task to finish
    // first.
    if (Obstacle(task)) row->Add(Picture("SmallImg/bkgTaskLocked.png")).Centered().Z(50);
    return row;
}

void CZunLyrTask::AddTaskButton(CZunCell* row, const CZnTaskInI& task) {
    const int id = task.pid;
    if (!task.IsComplete()) {
        AddBlueButton(row, "前    往", kButtonSize).At(kButtonCorner).OnClick([this, id] { OnClickQian(id); });
        return;
    }
    CZunButton* claim =
        AddOrangeButton(row, "领    取", kButtonSize).At(kButtonCorner).OnClick([id](CZunButton* button) {
            OnClickGet(id, button);
        });
    // AddTaskButton reads the same flag that OnClickGet sets, so a reward already claimed is shown
    // greyed when its row is built again.
    task.taken ? GreyOut(claim, "领    取") : AddShine(claim);
}

void CZunLyrTask::OnClickQian(int taskId) {
    const CZnTaskInI* task = GetTaskInI(taskId);
    if (!task) return;
    g_GmAnaly->NtfOnEvent("Task前往", "TaskID", "%d", taskId);
    // Returns before Close, so the popup stays open under the hint; it closes only after TravelTo
    // has opened the destination.
    if (const CZnTaskInI* first = Obstacle(*task)) return NtfShowTipsW("完成“" + first->name + "”后自动解锁");
    TravelTo(task->type);
    Close();
}
