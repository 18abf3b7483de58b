#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

/// The desktop's dialog for choosing a picture, run as a program of its own so that the game goes on meanwhile.
class FileChooser {
public:
    /// Called on the main thread; the path is empty when the player cancelled.
    using OnChosen = std::function<void(const std::string& path)>;

    /// Null when the dialog cannot be started.
    static std::unique_ptr<FileChooser> Open(OnChosen onChosen);

    FileChooser(pid_t dialog, int output, OnChosen onChosen);
    /// Closes the dialog if it is still there.
    ~FileChooser();

    bool IsOpen() const { return open_; }

private:
    void AwaitChoice(int output, const OnChosen& onChosen);

    pid_t dialog_;
    std::atomic<bool> open_ = true;
    std::thread reader_;
};
