/*
 * Checks a state machine by letting its states write a trace: + for entering, - for leaving and =
 * for entering again. A request made while a state is current waits for the next update_delay;
 * Step runs one such update and hands back the trace gathered since the last. The role test checks
 * that data carried by a request reaches the registered state.
 */
#include "model/flow/Machine.h"

#include <gtest/gtest.h>

#include <utility>

#include "model/flow/GameStates.h"

namespace {

class NotingState final : public CZunState {
public:
    NotingState(std::string name, std::string& log) : name_(std::move(name)), log_(log) {}

    std::string_view GetName() const override { return name_; }
    void enter_state() override { log_ += "+" + name_; }
    void exit_state() override { log_ += "-" + name_; }
    void re_enter_state() override { log_ += "=" + name_; }
    bool react_event(const IZunEvent& event) override { return event.Is<CEvnWakeup>(); }

private:
    std::string name_;
    std::string& log_;
};

class Machine : public testing::Test {
protected:
    Machine() {
        for (const char* name : {"a", "b", "c"}) machine_.reg_state(std::make_unique<NotingState>(name, log_));
    }
    // The temporary state only carries the name. It would write to ignored_, so a trace in log_
    // shows that the registered state was run.
    void Request(const char* name) { machine_.trans_state(NotingState(name, ignored_)); }
    std::string Step() {
        machine_.update_delay(0.016F);
        return std::exchange(log_, {});
    }

    std::string log_;
    std::string ignored_;
    CZunMachine machine_;
};

TEST_F(Machine, TheLastRequestOfAFrameTakesEffectAtTheNextStep) {
    // A second state under a taken name changes nothing: had it replaced the first, the +a below
    // would land in ignored_.
    machine_.reg_state(std::make_unique<NotingState>("a", ignored_));
    machine_.trans_state("a");
    Request("b");
    Request("c");
    EXPECT_EQ(log_, "+a");
    // The leading +a is left from the first transition, which ran at once because no state was
    // current. The request for b was overwritten by c, so b is neither entered nor left.
    EXPECT_EQ(Step(), "+a-a+c");

    Request("c");
    EXPECT_EQ(Step(), "=c");
    Request("b");
    Request("c");
    EXPECT_EQ(Step(), "=c") << "staying, asked for last, drops the switch asked for before";

    Request("a");
    // An unknown name, asked for last, also cancels the waiting switch to a.
    Request("unknown");
    EXPECT_EQ(Step(), "");
}

TEST_F(Machine, EventsGoToTheCurrentState) {
    EXPECT_FALSE(machine_.process_event(CEvnWakeup()));
    machine_.trans_state("a");
    EXPECT_TRUE(machine_.process_event(CEvnWakeup()));
    EXPECT_FALSE(machine_.process_event(CEvnUpdate()));
}

TEST(RoleState, TakesTheMarkOfTheRequestThatLedThere) {
    CZunMachine machine;
    machine.reg_state(std::make_unique<CZunGmRole>());
    // The pointer stays on the registered state while the requests pass temporaries, so the mark
    // must be copied over, even when the state is already current.
    const auto* role = dynamic_cast<const CZunGmRole*>(machine.GetRegState("CZunGmRole"));
    ASSERT_NE(role, nullptr);

    machine.trans_state(CZunGmRole(true));
    EXPECT_TRUE(role->Marked());
    machine.trans_state(CZunGmRole());
    EXPECT_FALSE(role->Marked());
}

}  // namespace
