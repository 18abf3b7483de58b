#pragma once

#include <atomic>
#include <string>

#include "net/Thread.h"
#include "net/http/EasyRequest.h"

/// A CZunEasyRcv on a thread of its own, on which the callback runs too.
class CZunAsyncRcv final : public CZunThread {
public:
    explicit CZunAsyncRcv(CZunEasyRcv request = {});
    ~CZunAsyncRcv() override { StopAndJoin(); }

    /// False while an earlier request is still running.
    bool async_open(std::string url, int seconds, CZunEasyRcv::BodyCallback onBody);
    /// None until the request has ended.
    HttpResult GetResult() const { return result_; }

private:
    void Run() override { result_ = request_.easy_perform(url_, seconds_, on_body_); }

    CZunEasyRcv request_;
    std::string url_;
    int seconds_ = 0;
    CZunEasyRcv::BodyCallback on_body_;
    std::atomic<HttpResult> result_ = HttpResult::None;
};
