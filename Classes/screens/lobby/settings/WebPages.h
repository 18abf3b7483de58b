#pragma once

#include "stage/PopupLayer.h"

class FMLayerWebView;

/// A page of the game's web site, in the host's web view inside the common frame.
class SitePage : public PopupLayer {
public:
    void NtfExitScene() override;

protected:
    /// The arguments are literals.
    SitePage(std::string_view title, std::string_view path) : PopupLayer(kNoPop), title_(title), path_(path) {}

private:
    bool init() override;
    void OnClickBack() override;

    std::string_view title_;
    std::string_view path_;
    Weak<FMLayerWebView> view_;
};

class CZunLyrSetAbout final : public SitePage {
public:
    CZunLyrSetAbout() : SitePage("ImgIcon/imgTitleAbout.png", "gameupdate/GvaoAbout.html") {}
    static CZunLyrSetAbout* create();
};

/// The terms of service.
class CZunLyrSetAgrment final : public SitePage {
public:
    CZunLyrSetAgrment() : SitePage("ImgIcon/imgTitleAgreement.png", "gameupdate/GvaoAgreement.html") {}
    static CZunLyrSetAgrment* create();
};
