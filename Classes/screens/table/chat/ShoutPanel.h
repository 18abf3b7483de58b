#pragma once

#include "screens/table/chat/ChatPanel.h"

/// One line for everybody online, which costs a horn or coins.
class ShoutPanel final : public TableChatPanel {
public:
    ShoutPanel() : TableChatPanel(0) {}
    static ShoutPanel* create() { return engine::create<ShoutPanel>(); }

    void NtfEnterScene() override { PopIn(kPopScale); }
    void NtfExitScene() override { PopOut(kPopScale); }

private:
    static constexpr float kPopScale = 0.1f;

    bool init() override;
    void Send(const std::string& text) override;
};
