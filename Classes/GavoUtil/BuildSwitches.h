#pragma once

/// Variants of the game. A host sets them before launch (the desktop afresh at each launch, from its options); from
/// then on they are constant.
struct BuildSwitches {
    bool logLayer = false;    ///< Show the in-game debug console.
    bool localRes = false;    ///< Use the pack alone: no resource update and no update folder.
    bool autoLogin = true;    ///< Log in as soon as the update has ended.
    bool serverList = false;  ///< Let the player choose a server.
    bool multiLogin = false;  ///< Offer several ways to log in.
};

inline BuildSwitches g_switches;

inline bool IsOnLogLayer() {
    return g_switches.logLayer;
}
inline bool IsOnLocalRes() {
    return g_switches.localRes;
}
inline bool IsOnAutoLogin() {
    return g_switches.autoLogin;
}
inline bool IsOnSvrList() {
    return g_switches.serverList;
}
inline bool IsOnMulLogin() {
    return g_switches.multiLogin;
}
