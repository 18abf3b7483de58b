#pragma once

#include <memory>
#include <string>

#include "GavoCtrl/GavoLayer.h"
#include "platform/update/ThreadMessages.h"

class CZunDownThrd;
class CZunText;
namespace engine {
class Progress;
}

/// Shows the resource update over the login screen. However the update ends, the tables load and the login goes on.
class CZnUpdateEngine final : public CZunLayer {
public:
    /// The caller pushes it and calls TryUpdate.
    static CZnUpdateEngine* create() { return engine::create<CZnUpdateEngine>(); }
    CZnUpdateEngine();
    /// Stops a download that is under way, and saves the version reached.
    ~CZnUpdateEngine() override;

    /// Only the first call counts.
    void TryUpdate();

    void NtfEnterScene() override {}
    void NtfExitScene() override {}
    bool touchBegan(const Touch&) override { return true; }

private:
    enum Child { kOperation = 100, kPercent, kGround };

    bool init() override;
    void updateHanle() { handleMsg(); }
    void handleMsg();
    void msg_handle(const CZnTMsgDwnCode& message) { OnProcessCode(message.code, ""); }
    void msg_handle(const CZnTMsgFileOp& message) { OnProcessCode(message.code, message.file); }
    void msg_handle(const CZnTMsgOpProg& message) { RefProgress(message.percent); }
    void msg_handle(const CZnTMsgDwnEnd&) { endUpdate(); }

    void OnProcessCode(ErrorCode code, const std::string& file);
    void RefOpText(const std::string& text);
    void RefProgress(int percent);
    void endUpdate();
    /// In platform/PlatformScreens.cpp.
    static void ContinueLogin(bool updateUnfinished);

    std::unique_ptr<CZunDownThrd> thread_;
    bool started_ = false;
    engine::Progress* bar_ = nullptr;
};
