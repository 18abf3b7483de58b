/*
 * Shows the splash, the login screen in its variants, and the account pages. The scripts use
 * ReachLogin to get to the login screen, or EnterHall for the pages that need a player signed in.
 * Two stops also pass a function that edits the launch options. The openers let scripts reach two
 * of the pages by class name, so the strings given to ScreenOpener::Open must match them.
 */
#include "screens/login/account/AccountSettings.h"
#include "screens/login/account/ForgottenPassword.h"
#include "screens/login/account/NewAccount.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/Tour.h"

namespace drive {
namespace {

const ScreenOpener kAccountSettings("CZunLyrAccset", CZunLyrAccset::create);
const ScreenOpener kForgottenPassword("CZunForgetPsd", CZunForgetPsd::create);

const TourStop kFirstLaunch("login", [](Tour& tour) {
    // The waits add up: the splash is shown after 4.8 seconds of waiting and the notice after 8.8.
    tour.Wait(4.8f);
    tour.Show("splash");
    tour.Wait(4);
    tour.Show("notice");
    ReachLogin(tour);
    tour.Wait(4);
    tour.Show("screen");
    TapLoginButton(tour);
    tour.Await(StageTag::Role);
    tour.Show("role");
});

const TourStop kVariants(
    "login-variants",
    [](Tour& tour) {
        ReachLogin(tour);
        tour.Wait(2);
        tour.Show("servers-and-buttons");
    },
    [](Options& options) { options.launch.switches.serverList = options.launch.switches.multiLogin = true; });

const TourStop kAccounts(
    "login-account",
    [](Tour& tour) {
        ReachLogin(tour);
        TapLoginButton(tour);
        tour.Await("请输入账号");
        tour.Wait(0.2f);
        tour.Show("panel");
        tour.Tap("注        册");
        tour.Show("registration");
        tour.TapPicture("btn_BackNew");
        // Opened by name instead of through the panel's own buttons, after the registration page
        // has been left with the back button.
        ScreenOpener::Open("CZunForgetPsd");
        tour.Wait(0.2f);
        tour.Show("recovery-mail");
        tour.Tap("手机找回");
        tour.Tap("确        定");
        tour.Show("recovery-phone");
    },
    [](Options& options) { options.launch.loginByPassword = true; });

const TourStop kAccountPages("login-pages", [](Tour& tour) {
    EnterHall(tour);
    CZunBindAcc::create();
    tour.Wait(0.2f);
    tour.Show("binding");
    tour.TapPicture("btn_BackNew");
    ScreenOpener::Open("CZunLyrAccset");
    tour.Wait(0.2f);
    tour.Show("mail");
    tour.Tap("绑定手机");
    tour.Show("phone");
    tour.Tap("修改密码");
    tour.Show("password");
});

}  // namespace
}  // namespace drive
