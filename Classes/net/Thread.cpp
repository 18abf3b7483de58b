/*
 * Runs a worker thread that is stopped by request: the owner clears a flag, Run polls it, and an
 * atomic state tells both sides how far the run has come.
 */
#include "net/Thread.h"

#include <pthread.h>

#include "GavoUtil/Log.h"

bool CZunThread::Start() {
    if (state_ != State::Idle) return false;
    // Must precede raising the flag, or a stopped run still winding down would see it and carry
    // on.
    Join();
    keep_running_ = true;
    state_ = State::Running;
    thread_ = std::thread(&CZunThread::ZunThreadProcess, this);
    return true;
}

void CZunThread::Stop() {
    ZunPrint(CZnLogLvl::Info, "----> Thread::Stop() called\n");
    keep_running_ = false;
    state_ = State::Idle;
}

void CZunThread::Join() {
    if (thread_.joinable()) thread_.join();
}

void CZunThread::StopAndJoin() {
    keep_running_ = false;
    Join();
    state_ = State::Idle;
}

void CZunThread::Exit(void* result) {
    MarkFinished();
    pthread_exit(result);
}

void CZunThread::ZunThreadProcess() {
    Run();
    MarkFinished();
}

void CZunThread::MarkFinished() {
    // A stopped thread stays Idle, so that it can be started again.
    State running = State::Running;
    state_.compare_exchange_strong(running, State::Finished);
}
