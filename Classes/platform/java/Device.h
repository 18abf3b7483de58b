#pragma once

// What the game asks the device, through the host. A text is empty when the host has no answer.

#include <optional>
#include <string>

std::string GetBuildVer();
std::string GetCurCity();
std::string GetClipboardText();

/// The host moves its own window for the on-screen keyboard, so there is nothing to animate.
inline void ZunDoAnimaWhenKeyboardMoveWithDuration(float /*duration*/, float /*distance*/) {}

class SysUtil {
public:
    static SysUtil* sharedInstance();

    /// Nothing when the device has no such storage.
    std::optional<std::string> GetExternalStorageDirectory() const;
};
