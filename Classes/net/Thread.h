#pragma once

#include <atomic>
#include <thread>

/// A worker thread whose body is Run().
///
/// Run uses the derived object, so the derived destructor must begin with StopAndJoin().
class CZunThread {
public:
    enum class State { Idle = 0, Running = 1, Finished = 3 };

    CZunThread() = default;
    virtual ~CZunThread() { StopAndJoin(); }

    /// False, starting nothing, unless the state is Idle. Waits for a stopped earlier run to end.
    bool Start();
    /// Asks Run to return and makes the state Idle, without waiting.
    void Stop();
    /// Waits until Run has returned.
    void Join();
    void StopAndJoin();

    /// A Run that loops or waits polls this.
    bool KeepRunning() const { return keep_running_; }
    State GetState() const { return state_; }

protected:
    virtual void Run() {}

    /// Ends the calling thread from within Run.
    [[noreturn]] void Exit(void* result);

private:
    void ZunThreadProcess();
    void MarkFinished();

    std::atomic<bool> keep_running_ = false;
    std::atomic<State> state_ = State::Idle;
    std::thread thread_;
};
