#pragma once

/// Variants of the game. A host or a test may change them before launch; from then on they are constant.
struct BuildSwitches {
    bool log_layer = false;    ///< Show the in-game debug console.
    bool local_res = false;    ///< Use the pack alone: no resource update and no update folder.
    bool auto_login = true;    ///< Log in as soon as the update has ended.
    bool server_list = false;  ///< Let the player choose a server.
    bool multi_login = false;  ///< Offer several ways to log in.
};

inline BuildSwitches g_switches;

inline bool IsOnLogLayer() {
    return g_switches.log_layer;
}
inline bool IsOnLocalRes() {
    return g_switches.local_res;
}
inline bool IsOnAutoLogin() {
    return g_switches.auto_login;
}
inline bool IsOnSvrList() {
    return g_switches.server_list;
}
inline bool IsOnMulLogin() {
    return g_switches.multi_login;
}
