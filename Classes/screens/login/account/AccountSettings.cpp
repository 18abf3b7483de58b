#include "screens/login/account/AccountSettings.h"

#include "model/player/Player.h"
#include "platform/account/GameAccount.h"
#include "screens/login/account/NewAccount.h"

bool CZunLyrAccset::init() {
    AddDialog("ImgIcon/imgTxtAccount.png");
    Add(RoundAvatar::create(g_pSelf->GetSelfIcon(), 76)->WithRing()).At(220, 486).Z(10);
    Add(OutlinedText("昵称：" + Verbatim(g_pSelf->nickname), 18)).CenterAt(220, 432).Z(10);
    Add(OutlinedText(Format("ID：%d", GetMasterID()), 18)).CenterAt(220, 408).Z(10);

    AddTab("绑定邮箱", 336, Make<CZunLyrBind>);
    AddTab("绑定手机", 280, Make<CZunLyrBindphone>);
    AddTab("修改密码", 224, Make<CZunLyrChangePSW>);
    AddTab("实名认证", 168, nullptr);

    const auto addButton = [this](float y, std::string_view caption) {
        return Add(Button({200, 46}, "BtnImg/btn_login001.png", "BtnImg/btn_login002.png"))
            .At(120, y)
            .Z(10)
            .Caption(caption, 22);
    };
    addButton(110, "切换账号").OnClick([] { g_GmAcc->OnClickLogout(); });
    addButton(58, "注 册").OnClick([] { CZunRegist::create(); });
    return true;
}
