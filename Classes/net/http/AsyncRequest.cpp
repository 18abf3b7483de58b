/*
 * Runs one blocking request at a time on a worker thread, whose stop flag also cancels the
 * request.
 */
#include "net/http/AsyncRequest.h"

#include <utility>

CZunAsyncRcv::CZunAsyncRcv(CZunEasyRcv request) : request_(std::move(request)) {
    request_.isCancelled = [this] { return !KeepRunning(); };
}

bool CZunAsyncRcv::async_open(std::string url, int seconds, CZunEasyRcv::BodyCallback onBody) {
    if (GetState() == State::Running && result_ == HttpResult::None) return false;
    // Brings a finished thread back to Idle, which Start requires.
    StopAndJoin();
    url_ = std::move(url);
    seconds_ = seconds;
    on_body_ = std::move(onBody);
    result_ = HttpResult::None;
    return Start();
}
