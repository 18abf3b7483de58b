// Players' photos: their addresses, their download, and their textures, which are cached under the account's id.

#include "GavoUtil/Log.h"
#include "GavoUtil/WebDelegate.h"
#include "stage/EventManager.h"
#include "stage/Stage.h"

namespace {

constexpr int kAvatarUrlFound = 1;

void Announce(int accountId, engine::Texture* texture) {
    EventManager::sharedEventManager()->notifyEventFinished(AvatarReady{accountId, texture});
}

using Answer = Callback<void(int result, int accountId, const std::string& body)>;

}  // namespace

bool CZunStage::UpdateAvatarUrl(int accountId, const std::string& url) {
    const auto known = avatar_urls_.find(accountId);
    if (known != avatar_urls_.end() && known->second == url) return false;
    avatar_urls_[accountId] = url;
    return true;
}

std::string CZunStage::GetAvatarUrl(int accountId) const {
    const auto known = avatar_urls_.find(accountId);
    return known == avatar_urls_.end() ? std::string() : known->second;
}

// Without a known address the web service is asked for one, and OnAvatar goes on to the download.
// With an address, a texture cached under the id is announced at once, and a missing one, as can
// happen after a purge of unused textures, is downloaded again. The address is tested first, so a
// cached texture is used only while the address is known.
void CZunStage::DisplayAvatar(int accountId) {
    const std::string url = GetAvatarUrl(accountId);
    if (url.empty()) {
        WebDelegate::sharedInstance()->Avatar(accountId, Answer(this, &CZunStage::OnAvatar));
    } else if (auto* cached = engine::Texture::find(std::to_string(accountId))) {
        Announce(accountId, cached);
    } else {
        DownloadAvatar(accountId, url);
    }
}

void CZunStage::DownloadAvatar(int accountId, const std::string& url) {
    WebDelegate::sharedInstance()->DownloadAvatar(url, accountId, Answer(this, &CZunStage::OnAvatarDownload));
}

void CZunStage::OnAvatar(int result, int accountId, const std::string& url) {
    // Any other result ends the request here without an event, so the asker keeps the picture it
    // has. On success the address is stored, which spares the next DisplayAvatar the question.
    if (result != kAvatarUrlFound) return;
    UpdateAvatarUrl(accountId, url);
    DownloadAvatar(accountId, url);
}

// The result code is ignored: whether the body decodes as an image decides. A body that does not
// is logged and no event is posted.
void CZunStage::OnAvatarDownload(int /*result*/, int accountId, const std::string& body) {
    auto photo = engine::Image::decode(body);
    if (!photo) return ZunPrint(CZnLogLvl::Warn, "The avatar of %d is not a picture", accountId);
    // The key must be the same text of the id that DisplayAvatar looks up.
    Announce(accountId, engine::Texture::add(std::to_string(accountId), std::move(*photo)));
}

void CZunStage::UploadAvatar(const std::string& url, std::string_view bytes) {
    // The function is static and the callback captures nothing, so the answer does not depend on
    // the stage still being there.
    WebDelegate::sharedInstance()->UploadUserImg(
        url, bytes, [](int result) { ZunPrint(CZnLogLvl::Info, "Avatar uploaded: %d", result); });
}
