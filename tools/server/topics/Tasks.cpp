/*
 * Keeps the players' progress on tasks as named counts in their accounts, and pays the rewards.
 * Events such as a played hand, a share or a tournament place lead to AdvanceTasks, which raises
 * the counts of the matching tasks and sends the client their new state. Most rewards wait until
 * the client asks for them through ClaimTask, while those of the invitation group are mailed as
 * soon as the goal is reached. Both ways set the same taken mark, and ClaimTask refuses a task
 * that has it.
 */
#include "tools/server/topics/Tasks.h"

#include "GavoUtil/Lookup.h"
#include "protocol/wire/CommunityRequests.h"
#include "protocol/wire/ShopMessages.h"
#include "protocol/wire/ShopRequests.h"
#include "tools/server/Player.h"

namespace server {
namespace {

std::string ProgressKey(int taskId) {
    return "task." + std::to_string(taskId);
}

// Task 7 has its progress under "task.7" and its mark under "task.7.taken". A change to either
// form would lose sight of counts already stored.
std::string TakenKey(int taskId) {
    return ProgressKey(taskId) + ".taken";
}

// Reads without creating counts, so looking at a task that was never begun leaves no trace in the
// account.
TaskProgress StateOf(const Account& player, int taskId) {
    return {.taskId = taskId,
            .progress = static_cast<int32_t>(ValueOr(player.counts, ProgressKey(taskId))),
            .taken = static_cast<int32_t>(ValueOr(player.counts, TakenKey(taskId)))};
}

void SendTasks(Server& server, Account& player) {
    TaskProgressBody list;
    for (const auto& [id, task] : server.data.tasks) list.items.push_back(StateOf(player, id));
    server.Send(player, list);
}

/// The invitation tiers have no button to claim them with.
void MailReward(Server& server, Account& player, const CZnTaskInI& task) {
    player.counts[TakenKey(task.pid)] = 1;
    DeliverMail(server, player, {.sender = "Gavo牌室", .title = task.name, .body = task.desc, .coins = task.gems});
}

void ClaimTask(Server& server, Account& player, const ClaimTaskBody& request) {
    const CZnTaskInI* task = FindIn(server.data.tasks, request.taskId);
    const TaskProgress state = StateOf(player, request.taskId);
    // An unknown id has to be caught by the first condition, as the state is built from the
    // requested id alone.
    if (task && state.progress >= task->count && !state.taken) {
        player.counts[TakenKey(task->pid)] = 1;
        AddValue(server, player, CZnVType::Coins, task->gems);
        server.Notify(player, "TaskReward", task->gems);
    } else {
        server.Notify(player, "TaskNotDone");
    }
    // Sent after a refusal too, so a client with an outdated list is put right.
    SendTasks(server, player);
}

void CountHand(Server& server, Table& table, Seat& seat) {
    Account& player = *seat.player;
    if (player.IsHouse()) return;
    AdvanceTasks(server, player, TaskKind::ComTable);
    // Fantasy cards on the seat decide the rest. If the hand was itself a fantasy one, it counts
    // for AntiAgain alone; otherwise it counts for AntiOne and AntiMore, and at the two VIP kinds
    // also for AntiVip1.
    if (seat.fantasyCards == 0) return;
    if (seat.hand.IsFantasy()) return AdvanceTasks(server, player, TaskKind::AntiAgain);

    AdvanceTasks(server, player, TaskKind::AntiOne);
    AdvanceTasks(server, player, TaskKind::AntiMore);
    const PlayerTableKind kind = table.Setup().kind;
    if (kind == PlayerTableKind::StandardVip || kind == PlayerTableKind::BloodVip) {
        AdvanceTasks(server, player, TaskKind::AntiVip1);
    }
}

void CountShare(Server& server, Account& player, const SharedBody&) {
    AdvanceTasks(server, player, TaskKind::OnShare);
}

/// Nobody can follow an invitation to this server, so sending one counts as its being accepted.
/// It is also the only sharing that the game reports.
void CountInvitation(Server& server, Account& player, const InvitationSharedBody&) {
    AdvanceTasks(server, player, TaskKind::OnShare);
    AdvanceTasks(server, player, TaskKind::OnInvite);
    AdvanceTasks(server, player, TaskKind::BestGuys);
}

const Topic kTasks("tasks", [](Server& server) {
    server.OnData(DataSet::Initial, SendTasks);
    server.On(ClaimTask);
    server.On(CountShare);
    server.On(CountInvitation);
    server.handPlayed.Listen(CountHand);
});

}  // namespace

void AdvanceTasks(Server& server, Account& player, TaskKind kind, int place) {
    for (const auto& [id, task] : server.data.tasks) {
        // A place has to be at least as good as the required one: with 3 required, 2 counts and 4
        // does not. The default 0 passes wherever the requirement is not negative. A task at its
        // goal is skipped, so its count stops there.
        if (task.type != kind || place > task.require || StateOf(player, id).progress >= task.count) continue;
        // Equality holds just for the step that reaches the goal, so the reward is mailed once.
        const bool complete = ++player.counts[ProgressKey(id)] == task.count;
        if (complete && task.group == CZnTaskInI::kInvitationGroup) MailReward(server, player, task);
        // The state is read after MailReward, so the client sees the taken mark together with the
        // last step.
        server.Send(player, TaskProgressBody{{StateOf(player, id)}});
    }
}

}  // namespace server
