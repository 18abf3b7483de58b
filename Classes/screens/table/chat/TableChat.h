/*
 * Declares the table's chat drawer, whose tab handlers all lead to OnChangeView with the page to
 * show. New lines arrive in two steps, AddMsgCell for the content and then FlushAdd, while
 * InitChatList takes a whole log at once. Callers reach the drawer through create and the public
 * calls; building it and answering clicks stay private.
 */
#pragma once

#include <array>
#include <list>

#include "screens/table/chat/ChatPanel.h"

class CZunButton;
class CZunCell;
class CZunView;
class ExpressionPicker;
struct CZnChatTblShow;

/// The drawer at a table's left edge: the messages, the quick phrases and the expressions.
class CZunTableChat final : public TableChatPanel {
public:
    explicit CZunTableChat(int32_t tableId) : TableChatPanel(tableId) {}
    static CZunTableChat* create(int32_t tableId) { return engine::create<CZunTableChat>(tableId); }

    void InitChatList(const std::list<CZnChatTblShow>& log);
    /// Call FlushAdd afterwards. An expression is not listed.
    void AddMsgCell(const CZnChatTblShow& line);
    void FlushAdd();
    /// The tabs and the mention button.
    void ShowBottons(bool show);

    void NtfEnterScene() override;
    void NtfExitScene() override;

private:
    /// The tabs, from the left.
    enum class Page { Messages, Phrases, Expressions };

    bool init() override;
    void AddTabs();
    void AddInputRow();
    void InitQuickChatList();
    void InitPlayerList();
    void AddPLInfoToCell(const std::string& nickname, Color ink);

    void OnChangeView(Page page);
    void ShowSendBtn(bool show);
    void ShowPlayerList(bool show);

    void OnClickChatListBtn() { OnChangeView(Page::Messages); }
    void OnClickQuickChat() { OnChangeView(Page::Phrases); }
    void OnClickExpBtn() { OnChangeView(Page::Expressions); }
    // Closes through the same NtfExitScene the scene uses, so there is a single way out to
    // maintain.
    void OnClickOutIn() { NtfExitScene(); }
    void OnClickQuickItem(const std::string& phrase);
    void OnClickExpression(ExpressionPicker* picker);
    void OnClickATBtn();
    void OnClickLayerItem(const std::string& nickname);
    void Send(const std::string& text) override;

    // One button for each Page value, so a new page needs a larger array as well.
    std::array<CZunButton*, 3> tabs_{};
    CZunButton* mention_ = nullptr;
    CZunButton* send_ = nullptr;
    Sprite* input_mask_ = nullptr;
    CZunView* messages_ = nullptr;
    CZunView* phrases_ = nullptr;
    CZunView* players_ = nullptr;
    Sprite* players_ground_ = nullptr;
    // Held weakly, unlike the raw pointers above, so check that the picker still exists before
    // using it.
    Weak<ExpressionPicker> picker_;
};
