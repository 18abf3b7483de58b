#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Object.h"
#include "platform/java/JavaHost.h"

class FileChooser;
class PageView;

/// Answers the game's Java calls without a JVM, for as long as it lives. Make it before the game launches.
class DesktopBridge final : public JavaHost {
public:
    struct Options {
        /// Whom the channel login answers with.
        std::string account = "player";
        /// Opens the account-and-password panel in place of the channel login.
        bool passwordLogin = false;
        /// Takes the place of the desktop's file chooser. An empty path cancels.
        std::function<std::string()> choosePhoto;
    };

    explicit DesktopBridge(Options options);
    ~DesktopBridge() override;

    std::optional<JavaValue> Call(const JavaMethod& method, std::span<const JavaValue> arguments) override;

private:
    using Arguments = std::span<const JavaValue>;

    JavaValue Login(Arguments);
    JavaValue Pay(Arguments arguments);
    JavaValue PickFromGallery(Arguments arguments);
    JavaValue PickFromCamera(Arguments arguments);
    JavaValue Crop(Arguments arguments);
    JavaValue ShowWebView(Arguments arguments);
    JavaValue HideWebView(Arguments);
    JavaValue LockWebView(Arguments arguments);

    Options options_;
    std::unique_ptr<FileChooser> chooser_;
    engine::Weak<PageView> page_;
};
