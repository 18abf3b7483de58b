#pragma once

#include <cstdint>
#include <string>

/// Every host, id and key that differs between deployments. The defaults point at the local server (tools/server).
/// A release changes them here; a host or a test overrides them in g_deployment before launch.
struct Deployment {
    /// The game's name as the player reads it.
    std::string gameTitle = "Gavo";
    /// Who runs the game, as the notice under a real prize names them.
    std::string operatorName = "Gavo";

    /// The game server used when the server list has no usable entry; 9080 is where a game server listens unless told
    /// otherwise.
    std::string gameHost = "127.0.0.1";
    uint16_t gamePort = 9080;

    /// When not empty, the address of server 101 for this run, in place of the one in the server list.
    std::string overrideHost;
    uint16_t overridePort = 0;

    /// Serves "AppApk/version.txt". Empty turns the check for updates off. Every site address ends with "/".
    std::string updateSite = "http://127.0.0.1:7461/";

    /// Serves the update notice and the about and agreement pages.
    std::string webSite = "http://127.0.0.1:7461/";

    /// The social network on whose page a share picture can be posted.
    std::string shareSite = "http://127.0.0.1:7461/";

    /// Takes the player's own avatar photo as the body of a POST.
    std::string avatarUploadUrl = "http://127.0.0.1:7461/avatar";

    /// Credits the desktop's test purchases.
    std::string testPaymentUrl = "http://127.0.0.1:7461/pay";

    /// Takes the payment data that CZunGmAcc::OnPayTest posts.
    std::string payPostHost = "127.0.0.1";
    uint16_t payPostPort = 8050;

    /// The game's id at the analytics service: 32 upper-case hexadecimal digits. Never logged.
    std::string analyticsAppId = "00000000000000000000000000000000";

    /// The key to give NtfEncrypt, should a server ever want enciphered frames. Never logged.
    std::string frameCipherKey;

    /// Points every web address above at one site, such as a local server on another port.
    void UseSite(const std::string& site) {
        updateSite = webSite = site;
        avatarUploadUrl = site + "avatar";
        testPaymentUrl = site + "pay";
    }
};

inline Deployment g_deployment;
