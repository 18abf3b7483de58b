#pragma once

#include <list>

#include "protocol/wire/RelayedMessages.h"
#include "stage/PopupLayer.h"

class CZunEditor;
class CZunView;

/// The lines that the world-chat panel lists, oldest first.
extern std::list<CZnChatA> g_ChatLst;
void ClearChatLst();

/// A world-chat panel that slides up from the bottom edge. No screen opens it: the tables have a chat of their own.
class CZunLyrChat final : public PopupLayer {
public:
    static CZunLyrChat* create();

    void NtfEnterScene() override;
    void NtfExitScene() override;
    bool touchBegan(const Touch& touch) override { return TouchInsideOrClose(touch); }

private:
    /// The panel has no tab buttons at present.
    enum Child { kNormalTab = 1002, kVipTab, kField };

    bool init() override;
    void AddLine(const CZnChatA& chat);
    void OpenPicker();
    void Send();
    void OnClickNormalTab() { LightTab(kNormalTab); }
    void OnClickVipTab() { LightTab(kVipTab); }
    void LightTab(Child chosen);

    CZunView* lines_ = nullptr;
    CZunEditor* field_ = nullptr;
};
