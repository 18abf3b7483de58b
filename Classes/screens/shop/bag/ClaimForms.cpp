/*
 * Gathers the details for a prize claim and posts them in one request. The init of a concrete form
 * lays out its fields through Ask, which ties each text box to one string member of claim_.
 * OnClickOK then walks those questions in the order they were asked, so a new field needs just
 * another Ask. The carrier is the exception: it comes from buttons, goes straight into claim_ and
 * is not among the questions.
 */
#include "screens/shop/bag/ClaimForms.h"

#include "model/store/DataStore.h"
#include "protocol/client/ShopSenders.h"
#include "screens/Screen.h"
#include "screens/login/account/Form.h"

namespace {

/// A field's middle stands this far above its label's.
constexpr float kFieldAboveLabel = 3;

}  // namespace

ClaimForm::ClaimForm(int bagKey) {
    claim_.bagKey = bagKey;
}

const CZnItmInI* ClaimForm::Item() const {
    // The form keeps the key and not the entry, so the lookup is repeated at each call and gives
    // null once the entry has left the bag.
    const CZnBagDB* entry = g_pDTMng->GetBagDB(claim_.bagKey);
    return entry ? entry->GetItmCfg() : nullptr;
}

CZnItmT ClaimForm::Kind() const {
    return Item() ? Item()->type : CZnItmT::None;
}

void ClaimForm::AddBasics(float nameY, float phoneY) {
    // Without a config record the title is empty, and AddSheet then draws none.
    AddSheet(Item() ? "领取" + Item()->name : "");
    Ask(&CZnDrawArg::name, {"姓  名", "请输入姓名", {.maxCharacters = 30}}, nameY, nameY + kFieldAboveLabel,
        "姓名不能为空");
    Ask(&CZnDrawArg::phone, {"手机号", "请输入手机号码", {.maxCharacters = 11, .digitsOnly = true}}, phoneY,
        phoneY + kFieldAboveLabel, "手机号不能为空");
    AddFormButton(*this, "提            交", width() / 2, 0)
        .At(width() / 2, 86, anchor::kCenter)
        .Tag(kSubmit)
        .OnClick({this, &ClaimForm::OnClickOK});
}

// The tip is kept as a view until the form goes, so it has to be text that lives that long, such
// as the literals passed here. The order of the calls is also the order in which empty fields are
// reported.
void ClaimForm::Ask(Answer answer, const Field& field, float labelY, float fieldY, std::string_view tipWhenEmpty) {
    questions_.push_back({answer, AddField(field, labelY, fieldY), tipWhenEmpty});
}

void ClaimForm::OnClickOK() {
    // Stops at the first empty field, so one tip is shown at a time and the form stays open.
    // Answers before it are already copied into claim_, but the next press writes them again from
    // the boxes.
    for (const auto& [answer, editor, tipWhenEmpty] : questions_) {
        if (editor->GetText().empty()) return ShowRedTip(tipWhenEmpty);
        claim_.*answer = editor->GetText();
    }
    CZnCSDrawItm::PostToSever(claim_);
    Close();
}

CZunGetItemInfo* CZunGetItemInfo::create(int bagKey) {
    return KeepOrPushScreen<CZunGetItemInfo>(StageTag::PrizeClaim, bagKey);
}

bool CZunGetItemInfo::init() {
    AddBasics(442, 372);
    // Our address box is drawn to its full 91 points: centred on its label's line it keeps clear of the postcode's
    // field, which it would touch centred at 265.
    Ask(&CZnDrawArg::address,
        {.label = "收货地址", .placeholder = "请输入收货地址", .filter = {.maxCharacters = 50}, .tall = true}, 282, 282,
        "收货地址不能为空");
    Ask(&CZnDrawArg::postcode, {"邮  编", "请输入邮编", {.maxCharacters = 10, .digitsOnly = true}}, 192,
        192 + kFieldAboveLabel, "邮编不能为空");
    return true;
}

CZunGetLuckyItemInfo* CZunGetLuckyItemInfo::create(int bagKey) {
    return KeepOrPushScreen<CZunGetLuckyItemInfo>(StageTag::PhoneCreditClaim, bagKey);
}

bool CZunGetLuckyItemInfo::init() {
    constexpr float kFirstRow = 406;
    const CZnItmT kind = Kind();
    // With a step of 112 the phone stands at 406 - 112 = 294 and the carriers at 406 - 224 = 182.
    // With 70 the phone is at 336 and the chat field at 266.
    const float step = kind == CZnItmT::Recharge || kind == CZnItmT::LuckyMoney ? 112 : 70;
    AddBasics(kFirstRow, kFirstRow - step);

    if (kind == CZnItmT::Recharge) {
        AddCarriers(kFirstRow - 2 * step);
    } else if (kind == CZnItmT::Lucky || kind == CZnItmT::LuckyGem) {
        Ask(&CZnDrawArg::chatId, {"微  信", "请输入微信号", {.maxCharacters = 22}, "*必 填（收红包用）"},
            kFirstRow - 2 * step, kFirstRow - 2 * step + kFieldAboveLabel, "微信号不能为空");
    } else if (kind == CZnItmT::LuckyMoney) {
        Add(PlainText("  请在《Zaz大Gavo》正式上线后联系客服人员，经验证您\n"
                      "的姓名、手机信息后，即可向您指定的正式服角色发放游戏币。",
                      20))
            .At(568, 170)
            .Z(5);
    }
    return true;
}

void CZunGetLuckyItemInfo::AddCarriers(float rowY) {
    Add(OutlinedText("选择运营商", 24)).CornerAt(211, rowY + 25).Z(5);
    // The first carrier is both marked and written to the claim. Without SetCarrier a player who
    // touches no carrier button would send an empty one, since OnClickOK does not test it.
    carrier_.Choose(AddCarrier("移  动", "移动", {362, rowY + 8}, true));
    SetCarrier("移动");
    AddCarrier("联  通", "联通", {520, rowY + 8}, true);
    // The third has never made a sound.
    AddCarrier("电  信", "电信", {682, rowY + 8}, false);
    Add(PlainText("*必选（决定充值卡类型）", 20, color::kGold)).At(568, 160).Z(5);
}

CZunButton* CZunGetLuckyItemInfo::AddCarrier(std::string_view label, std::string_view carrier, Point corner,
                                             bool clicks) {
    // The buttons are wider than their steps, but only blank ground beside the words overlaps the next one.
    CZunButton* button =
        Add(Button(Size{170, 62})).At(corner).Z(10).OnTap([this, carrier, clicks](CZunButton* pressed) {
            if (clicks) NtfPlayDefBtnSnd();
            carrier_.Choose(pressed);
            SetCarrier(carrier);
        });
    button->AddCheckImg("BtnImg/btn_Select01.png", "BtnImg/btn_Select02.png", "BtnImg/btn_Select03.png");
    button->AddCheckLabelW(label, 24, color::kWhite);
    return button;
}
