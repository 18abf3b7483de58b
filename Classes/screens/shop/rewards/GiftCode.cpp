/*
 * Takes a code from one input field and posts it to the server, by button or by the enter key;
 * both ways end in OnClickOK, which closes the popup without waiting for an answer.
 */
#include "screens/shop/rewards/GiftCode.h"

#include "GavoCtrl/input/Editor.h"
#include "GavoCtrl/text/Labels.h"
#include "protocol/client/ShopSenders.h"
#include "screens/Screen.h"

CZunLyrExchGift* CZunLyrExchGift::create() {
    return OpenScreen<CZunLyrExchGift>(StageTag::GiftCode);
}

bool CZunLyrExchGift::init() {
    setSize(Add(Picture("SmallImg/bkgWorldChat.png")).CornerAt(0, 0)->size());
    // Needs the size set just above, which is taken from the background picture.
    setPosition(kDesignSize.center() - size().center());
    Add(PlainText("请输入兑换礼包需要的CDKey：", 20, color::kSkyBlue)).At(width() / 2, 97);
    AddEditorBox();
    Add(Button("BtnImg/btn_friend_send01.png", "BtnImg/btn_friend_send02.png"))
        .At(422, 16)
        .PlainCaption("提 交")
        .OnClick({this, &CZunLyrExchGift::OnClickOK});
    return true;
}

void CZunLyrExchGift::AddEditorBox() {
    Add(Picture("SmallImg/bkgGiftCodeField.png")).CornerAt(16, 20);
    code_ = Add(CZunEditor::create("请输入兑换码", Getfont(), 20)).Tag(kCode).Z(100).Tint(color::kBlack);
    // Limits what can be typed to 33 account characters; OnClickOK itself tests only for an empty
    // text.
    code_->filter = {.maxCharacters = 33, .accountCharactersOnly = true};
    // Our field is drawn around the whole rectangle, so the code is typed in its middle rather than along its foot.
    code_->setAlignment(HAlign::Left, VAlign::Center);
    code_->SetEditRect({24, 23, 384, 45});
    code_->AttachHandler({this, &CZunLyrExchGift::OnClickEnter});
}

void CZunLyrExchGift::OnClickOK() {
    // The popup stays open after this tip, so the player can still type a code.
    if (code_->GetText().empty()) return ShowRedTip("内容不能为空！");
    code_->DisactiveInput();
    CZnCSExchCode::PostToSever(code_->GetText());
    Close();
}

void CZunLyrExchGift::OnClickEnter() {
    // Enter on an empty field does nothing, not even a sound, while the button shows a tip.
    if (code_->GetText().empty()) return;
    NtfPlayDefBtnSnd();
    OnClickOK();
    code_->ActiveInput();
}
