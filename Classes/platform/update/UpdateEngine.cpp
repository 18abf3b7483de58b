/*
 * Drives a resource update from the scene. TryUpdate starts the download thread and a timer, which
 * takes the thread's messages and turns them into text and a percentage; the thread itself touches
 * no node. The end message leads to endUpdate, which loads the tables, winds up the thread and
 * hands over to the login. Without a version URL, TryUpdate goes there directly.
 */
#include "platform/update/UpdateEngine.h"

#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/text/Text.h"
#include "GavoUtil/Log.h"
#include "GavoUtil/Settings.h"
#include "config/Deployment.h"
#include "config/TableMng.h"
#include "engine/scene/Progress.h"
#include "platform/update/DownloadThread.h"
#include "stage/prompts/Wait.h"

namespace {

constexpr float kPollSeconds = 0.2f;

std::string VersionFileUrl() {
    // An empty site must give an empty URL, which is how TryUpdate knows that there is nothing to
    // ask.
    return g_deployment.updateSite.empty() ? "" : g_deployment.updateSite + "AppApk/version.txt";
}

/// The busy indicator leaves by itself after the seconds; the update goes on.
void ShowWaitMsg(std::string_view text, float seconds) {
    NtfBeginWait(text, seconds);
}

/// What stands before the file's name.
const char* WordsFor(ErrorCode code) {
    switch (code) {
        case ErrorCode::VersionUnreadable: return "无法获取版本文件";
        case ErrorCode::NoNewVersion: return "未发现新版本";
        case ErrorCode::Downloading: return "正在下载文件 ...";
        case ErrorCode::DownloadFailed: return "无法下载文件:";
        case ErrorCode::Downloaded: return "成功下载文件:";
        case ErrorCode::Unpacking: return "正在解压文件 ...";
        case ErrorCode::UnpackFailed: return "无法解压文件:";
        // The remaining codes show only the file's name, or an empty line when they carry none.
        default: return "";
    }
}

}  // namespace

CZnUpdateEngine::CZnUpdateEngine()
    : thread_(std::make_unique<CZunDownThrd>(VersionFileUrl(), GetZunInt(setting::kLocalVersion))) {}

CZnUpdateEngine::~CZnUpdateEngine() {
    // Run writes the version, so it may be read only after the join. After a failed update it is
    // still the one that the thread began with.
    thread_->StopAndJoin();
    SetZunInt(setting::kLocalVersion, thread_->LocalVersion());
}

bool CZnUpdateEngine::init() {
    const float middle = width() / 2;
    Add(Picture("SmallImg/bkgUpdate.png")).At(middle, 0, anchor::kBottom).Tag(kGround).Hidden();
    Add(BoxedText("", 32, {width(), 36}, HAlign::Center)).At(middle, 50, anchor::kBottom).Z(10).Tag(kOperation);
    Add(BoxedText("", 32, {300, 36}, HAlign::Left)).At(middle, 5, anchor::kBottom).Z(10).Tag(kPercent);
    bar_ = Add(engine::create<engine::Progress>("SmallImg/imgProgress02.png", engine::Progress::Shape::Bar))
               .At(middle, 100, anchor::kBottom)
               .Z(11);
    return true;
}

void CZnUpdateEngine::TryUpdate() {
    if (std::exchange(started_, true)) return;
    ShowWaitMsg("正在检查是否有新资源...", 10);
    if (!thread_->HasVersionUrl()) {
        ZunPrint(CZnLogLvl::Debug, "no version file url");
        return endUpdate();
    }
    schedule(&CZnUpdateEngine::updateHanle, kPollSeconds);
    thread_->Begin();
}

void CZnUpdateEngine::handleMsg() {
    // Several messages may have gathered since the last poll. They are handled in the order sent,
    // so the text ends on the latest step.
    for (const CZnThrdMsg& message : thread_->getMsg()) {
        std::visit([this](const auto& kind) { msg_handle(kind); }, message);
    }
}

void CZnUpdateEngine::OnProcessCode(ErrorCode code, const std::string& file) {
    if (code == ErrorCode::UpdateStarts) {
        ShowWaitMsg("正在更新资源...", 30);
    } else {
        RefOpText(WordsFor(code) + file);
    }
}

void CZnUpdateEngine::RefOpText(const std::string& text) {
    // The background stays hidden until there is a first text to show.
    child(kGround)->setVisible(true);
    child<CZunText>(kOperation)->SetTextValueW(text);
}

void CZnUpdateEngine::RefProgress(int percent) {
    child<CZunText>(kPercent)->SetValueW("%d%%", percent);
    bar_->setPercentage(static_cast<float>(percent));
}

void CZnUpdateEngine::endUpdate() {
    g_TableMng->load_tables();
    // The end message is sent from inside Run, which may not have returned yet. The join must
    // therefore come before the curl handle is freed and the items are looked at.
    thread_->StopAndJoin();
    thread_->cleanupcurl();
    NtfEndWait();
    removeFromParent();
    // Items are left when an archive failed or the thread was stopped between or during them.
    ContinueLogin(thread_->HasItemsLeft());
}
