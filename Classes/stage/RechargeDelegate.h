#pragma once

#include <cstdint>
#include <string>

/// How a payment SDK reports on a purchase.
class RechargeDelegate {
public:
    enum class Result { Paid = 0, NetworkDelay = 2, ServiceBusy = 3 };

    virtual void requestTimeout() = 0;
    virtual void rechargeFailed(int code, const std::string& text) = 0;
    virtual void rechargeCancel(int code, const std::string& text) = 0;
    /// Any other result is a failure.
    virtual void rechargeResult(Result result, const std::string& name, int64_t amount) = 0;

    // Exchanges and unfinished purchases are settled by the server; the client has nothing to do about them.
    virtual void exchangeFailed() {}
    virtual void exchangeTrackStart() {}
    virtual void exchangeTrackEnd() {}
    virtual void exchangeTrackResult() {}
    void processPendingTransactions() {}

protected:
    ~RechargeDelegate() = default;
};
