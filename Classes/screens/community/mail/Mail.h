#pragma once

#include "GavoCtrl/Cell.h"
#include "screens/community/mail/MailCopies.h"
#include "stage/PopupLayer.h"

class CZunText;
class CZunView;

/// The mail box: the list on the left, the open mail on the right. It shows the mails that were there when it opened.
/// A mail that is read and has nothing left to take is deleted as soon as the player leaves it.
class CZunLyrMail final : public PopupLayer {
public:
    CZunLyrMail();
    static CZunLyrMail* create();

private:
    enum class Tab { All, Attachments };
    static constexpr int32_t kNoMail = -1;

    bool init() override;
    void AddListSide();
    void AddReadingSide();

    void OnClickTotalBtn() { OnTotalEvn(); }
    void OnTotalEvn() { ShowTab(Tab::All); }
    void OnClickUnReadBtn() { ShowTab(Tab::Attachments); }
    void ShowTab(Tab tab);

    void flushMailList();
    void InitTotal();
    void InitHasItem();
    void ListMails(bool (*belongs)(const CZnMailDB&), std::string_view emptyNote);
    void MarkOpenMail();

    void OnClickViewItem(CZunCell* cell);
    void AddContenToRight(const CZnMailDB& mail);
    void ClearContent();
    void DeletLastMail(int32_t mailId);

    void OnClickGetItem();
    void OnClickDele();
    void SureToDelate();
    void OnClickBack() override;
    void OnClosed() override;

    MailCopies mails_;
    Tab tab_ = Tab::All;
    int32_t open_mail_id_ = kNoMail;

    CZunView* list_ = nullptr;
    CZunText* empty_note_ = nullptr;

    CZunText* title_ = nullptr;
    CZunText* sender_ = nullptr;
    CZunText* body_ = nullptr;
    Node* attachments_ = nullptr;
    CZunButton* take_ = nullptr;
    CZunButton* delete_ = nullptr;
};
