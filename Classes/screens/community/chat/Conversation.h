#pragma once

#include <string_view>

#include "GavoCtrl/GavoLayer.h"

class CZunEditor;
class CZunText;
class CZunView;
class ExpressionPicker;
struct CZnChatA;

/// The right side of the friends panel: the talk with one player. It is hidden while it has no partner.
class Conversation final : public CZunLayer {
public:
    /// Shows what is stored of the talk with this player, which thereby becomes read.
    void Open(int partnerId, std::string_view nickname);
    void Close();

    /// Whether the conversation is open, and with this player.
    bool IsWith(int accountId) const { return isVisible() && partner_id_ == accountId; }
    /// Draws a line that has just arrived.
    void AddMsgCell(const CZnChatA& chat);

private:
    bool init() override;
    void AddHeader();
    void AddInputLine();

    void ShowRelation();
    void GetChatByID(int partnerId);
    void AddMsgoffline(const CZnChatA& chat);

    /// Tells the player when it is not.
    bool CheckMayWrite() const;
    void OnClickSendBtn();
    void OnReturnKey();
    void OnClickExpressionBtn();
    void OnClickExpression(ExpressionPicker* picker);
    void OnClickClear();
    void OnClickAdd();

    int partner_id_ = 0;
    CZunText* name_ = nullptr;
    Node* friend_badge_ = nullptr;
    Node* stranger_button_ = nullptr;
    Node* add_button_ = nullptr;
    CZunView* lines_ = nullptr;
    CZunEditor* field_ = nullptr;
    Weak<Node> picker_;
};
