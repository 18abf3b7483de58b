#pragma once

#include <cstdint>
#include <string>

#include "GavoCtrl/GavoLayer.h"

class CZunEditor;

/// What the table's chat and the shout to the world share: an input line whose text is checked before it is sent,
/// and that a touch beside the panel closes it.
class TableChatPanel : public CZunLayer {
public:
    bool touchBegan(const Touch& touch) override;

protected:
    explicit TableChatPanel(int32_t tableId) : table_id_(tableId) {}

    void AddEditorBox(const Rect& area, std::string_view placeholder);
    void OnClickSendBtn();
    /// The text has passed the checks.
    virtual void Send(const std::string& text) = 0;

    const int32_t table_id_;
    CZunEditor* input_ = nullptr;

private:
    void OnClickEnter();
};
