/*
 * Keeps a list of requests that wait for an answer and matches each answer to its request by tag.
 * Send hands the request to the engine's HTTP client with a lambda that holds the tag, and stores
 * the callback and its data in pending_. OnHttpResponse takes the entry out again, and OnResponse
 * runs the callback. The list has no lock, so sending, answering and cancelling belong on one
 * thread.
 */
#include "GavoUtil/WebDelegate.h"

#include <algorithm>
#include <exception>

#include "GavoUtil/Gzip.h"
#include "GavoUtil/Log.h"
#include "GavoUtil/text/Strings.h"
#include "engine/base/Clock.h"

namespace {

using Type = WebDelegateData::Type;

constexpr int kSuccess = 0;

bool IsGzipEncoded(std::string_view headers) {
    // Both sides are lower-cased because header names may come in any letter case. The leading
    // line feed ties the name to the start of a line, so X-Content-Encoding does not match.
    const auto encodings = ZunSplitStr(ToLower(headers), ToLower("\nContent-Encoding:"), "\r\n");
    return !encodings.empty() && encodings.front().find("gzip") != std::string::npos;
}

std::string BodyOf(const engine::http::Response& response) {
    EngineLog("response data len:%d", static_cast<int>(response.body.size()));
    // When g_Ungzip gives nothing, the body is empty. Only a body that came unzipped is logged.
    if (IsGzipEncoded(response.headers)) return g_Ungzip(response.body).value_or("");
    EngineLog("Response Data:%s", response.body.c_str());
    return response.body;
}

}  // namespace

WebDelegateData::WebDelegateData(Type type, Callback callback, int extra)
    : type(type),
      callback(std::move(callback)),
      extra(extra),
      tag("msgtag" + std::to_string(++s_nTagCount)),
      startSeconds(engine::clock::steadySeconds()) {}

WebDelegate* WebDelegate::sharedInstance() {
    static WebDelegate instance;
    return &instance;
}

void WebDelegate::DownloadAvatar(const std::string& url, int extra, Callback callback) {
    HttpGetRequest(url, {}, {Type::DownloadImage, std::move(callback), extra});
}

void WebDelegate::Avatar(int /*accountId*/, Callback callback) {
    HttpGetRequest({}, {}, {Type::Avatar, std::move(callback)});
}

void WebDelegate::UploadUserImg(const std::string& url, std::string_view bytes, std::function<void(int)> callback) {
    // The wrapper itself is never empty, so OnResponse cannot notice a missing callback; it has to
    // be checked in here.
    const auto passResult = [callback = std::move(callback)](int result, int, const std::string&) {
        if (callback) callback(result);
    };
    HttpPostRequest(url, bytes, {Type::UploadImage, passResult});
}

// The pointer leads into pending_ and holds until that entry is removed. Adding others does not
// move it, since the container is a list.
const WebDelegateData* WebDelegate::GetData(std::string_view tag) const {
    const auto found = std::ranges::find(pending_, tag, &WebDelegateData::tag);
    return found == pending_.end() ? nullptr : &*found;
}

// The entry leaves the list before its callback runs, so a tag is answered at most once and the
// callback may send new requests.
std::optional<WebDelegateData> WebDelegate::RemoveData(std::string_view tag) {
    const auto found = std::ranges::find(pending_, tag, &WebDelegateData::tag);
    if (found == pending_.end()) return std::nullopt;
    WebDelegateData data = std::move(*found);
    pending_.erase(found);
    return data;
}

void WebDelegate::HttpGetRequest(const std::string& url, std::string_view body, WebDelegateData data) {
    Send({engine::http::Method::Get, url, std::string(body)}, std::move(data));
}

void WebDelegate::HttpPostRequest(const std::string& url, std::string_view body, WebDelegateData data) {
    Send({engine::http::Method::Post, url, std::string(body)}, std::move(data));
}

void WebDelegate::Send(engine::http::Request request, WebDelegateData data) {
    // The lambda gets its own copy of the tag, because data is moved into the list below.
    engine::http::send(std::move(request), [this, tag = data.tag](const engine::http::Response& response) {
        OnHttpResponse(tag, response);
    });
    AddData(std::move(data));
}

void WebDelegate::OnHttpResponse(const std::string& tag, const engine::http::Response& response) {
    EngineLog("%s completed", tag.c_str());
    const auto data = RemoveData(tag);
    // An answer that arrives after CancelAll finds no entry and ends here.
    if (!data) return EngineLog("Can not find tag:%s", tag.c_str());

    EngineLog("Http request [%s] using time: %f", tag.c_str(), engine::clock::steadySeconds() - data->startSeconds);
    EngineLog("response code:%d", response.status);
    if (!response.succeeded) {
        EngineLog("response fialed");
        EngineLog("error buffer:%s", response.error.c_str());
        return;
    }
    // Exceptions from unpacking or from the callback stop here instead of passing into the HTTP
    // client.
    try {
        OnResponse(*data, BodyOf(response));
    } catch (const std::exception&) {
        EngineLog("%s:%d OnResponse", __FILE__, __LINE__);
    }
}

void WebDelegate::OnResponse(const WebDelegateData& data, const std::string& body) {
    if (data.type == Type::StoreReceipt) EngineLog("OnResponse_IOSPayPurchase");
    if (!data.callback) return;
    // An avatar request is called back only for a body that is not empty, and gets an empty string
    // in its place. The other types get the body even when it is empty.
    if (data.type != Type::Avatar) {
        data.callback(kSuccess, data.extra, body);
    } else if (!body.empty()) {
        data.callback(kSuccess, data.extra, {});
    }
}
