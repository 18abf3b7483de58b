#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Http.h"

/// One request that waits for its answer.
struct WebDelegateData {
    enum class Type { UploadImage = 1, Avatar, StoreReceipt, DownloadImage };
    using Callback = std::function<void(int result, int extra, const std::string& body)>;

    WebDelegateData(Type type, Callback callback, int extra = 0);

    static inline int s_nTagCount = 0;

    Type type;
    Callback callback;
    int extra;
    std::string tag;
    double startSeconds;
};

/// The game's front to the HTTP client. A requester is called back on the main thread with the result 0, and only when
/// an answer came; a failed transfer is just logged.
class WebDelegate {
public:
    using Callback = WebDelegateData::Callback;

    static WebDelegate* sharedInstance();

    /// The callback gets `extra` back, with the picture's bytes.
    void DownloadAvatar(const std::string& url, int extra, Callback callback);

    /// Asks for the avatar of an account whose URL is not known. No service answers that, so the request fails.
    void Avatar(int accountId, Callback callback);

    void UploadUserImg(const std::string& url, std::string_view bytes, std::function<void(int result)> callback);

    /// Reports a store purchase. The service matches it by the bill number; the receipt itself stays here.
    /// Defined with the other purchases, in platform/account/Payment.cpp.
    void IOSPay_Purchase(const std::string& url, std::string_view receipt);

    /// Forgets every waiting request, at shut-down.
    void CancelAll() { pending_.clear(); }

    const WebDelegateData* GetData(std::string_view tag) const;

private:
    void HttpGetRequest(const std::string& url, std::string_view body, WebDelegateData data);
    void HttpPostRequest(const std::string& url, std::string_view body, WebDelegateData data);
    void Send(engine::http::Request request, WebDelegateData data);

    void AddData(WebDelegateData data) { pending_.push_back(std::move(data)); }
    std::optional<WebDelegateData> RemoveData(std::string_view tag);

    void OnHttpResponse(const std::string& tag, const engine::http::Response& response);
    static void OnResponse(const WebDelegateData& data, const std::string& body);

    std::list<WebDelegateData> pending_;
};
