/*
 * Switches the registered states through three pointers: current_, next_ for a pending switch and
 * saved_ for a suspended state. A request by prototype only fills next_, which update_delay acts
 * on, while a request by name tries GoToNext at once. Events reach try_event only when the current
 * state declines them.
 */
#include "model/flow/Machine.h"

#include <utility>

void CZunMachine::reg_state(std::unique_ptr<CZunState> state) {
    if (!state) return;
    state->machine_ = this;
    std::string name(state->GetName());
    states_.try_emplace(std::move(name), std::move(state));
}

CZunState* CZunMachine::GetRegState(std::string_view name) const {
    const auto found = states_.find(name);
    return found == states_.end() ? nullptr : found->second.get();
}

void CZunMachine::trans_state(const CZunState& prototype) {
    CZunState* target = GetRegState(prototype);
    if (target && target == current_) {
        // Staying is the later wish: a switch asked for earlier in the frame must not follow it.
        next_ = nullptr;
        current_->re_enter_state();
        return;
    }
    // Copied now because the prototype may be a temporary that is gone when the switch is made.
    if (target) target->copy_evn(prototype);
    next_ = target;
}

void CZunMachine::trans_state(std::string_view name) {
    CZunState* target = GetRegState(name);
    if (!target || target == current_) return;
    next_ = target;
    GoToNext();
}

void CZunMachine::update_delay(float seconds) {
    if (current_ && current_->delaying_ && current_->delay_seconds_ > 0) current_->delay_seconds_ -= seconds;
    if (next_) GoToNext();
}

void CZunMachine::GoToNext() {
    if (current_) {
        current_->enable_delay();
        // next_ stays set, so update_delay tries again each frame until the delay has run out.
        if (current_->delay_seconds_ > 0) return;
        current_->exit_state();
    }
    // next_ is cleared before enter_state, so a switch requested while entering is kept for the
    // next update_delay.
    current_ = std::exchange(next_, nullptr);
    if (current_) current_->enter_state();
}

bool CZunMachine::process_event(const IZunEvent& event) {
    return (current_ && current_->react_event(event)) || try_event(event);
}

void CZunMachine::terminate() {
    if (current_) current_->exit_state();
    current_ = nullptr;
}

void CZunMachine::trans_resume_state(const CZunState& prototype) {
    CZunState* target = GetRegState(prototype);
    if (!current_ || !target || target == current_) return;
    saved_ = std::exchange(current_, target);
    current_->enter_state();
}

void CZunMachine::resume_state() {
    if (!saved_) return;
    terminate();
    current_ = std::exchange(saved_, nullptr);
    current_->resume_state();
}

void CZunMachine::resume_msg() {
    if (current_) current_->resume_msg();
}
