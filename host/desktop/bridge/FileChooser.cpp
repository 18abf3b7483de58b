/*
 * Runs zenity as a separate program and reads the chosen path from its output. Open connects the
 * two with a pipe, and a reader thread collects the output until it ends, then posts the path to
 * the main thread. That thread and the destructor both exchange open_, and only the one that finds
 * it true acts: either the answer is posted or the dialog is killed.
 */
#include "host/desktop/bridge/FileChooser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

#include "GavoUtil/FileHandle.h"
#include "engine/base/MainThread.h"

std::unique_ptr<FileChooser> FileChooser::Open(OnChosen onChosen) {
    std::vector<std::string> words = {"zenity", "--file-selection", "--title=选择照片",
                                      "--file-filter=图片 | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"};
    std::vector<char*> command;
    // The pointers lead into words, which must therefore stay unchanged until the program is
    // started.
    for (std::string& word : words) command.push_back(word.data());
    command.push_back(nullptr);

    int pipe[2];
    // The child keeps only its standard output, as the copy made by dup2 loses the close-on-exec
    // flag. The parent closes its own writing end below, or the reader would never see the end of
    // the output.
    if (::pipe2(pipe, O_CLOEXEC) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    pid_t dialog = 0;
    const bool started = posix_spawnp(&dialog, command.front(), &actions, nullptr, command.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);

    if (started) return std::make_unique<FileChooser>(dialog, pipe[0], std::move(onChosen));
    ::close(pipe[0]);
    return nullptr;
}

FileChooser::FileChooser(pid_t dialog, int output, OnChosen onChosen)
    : dialog_(dialog), reader_(&FileChooser::AwaitChoice, this, output, std::move(onChosen)) {}

FileChooser::~FileChooser() {
    // Until it is waited for, the id cannot have passed to another process.
    if (open_.exchange(false)) ::kill(dialog_, SIGKILL);
    ::waitpid(dialog_, nullptr, 0);
    // Joined after the dialog has ended, since its end closes the pipe and lets the reader finish.
    reader_.join();
}

void FileChooser::AwaitChoice(int output, const OnChosen& onChosen) {
    const FileHandle stream(::fdopen(output, "r"));
    std::string path;
    // A cancelled dialog prints no path, which leaves the string empty.
    for (int byte; stream && (byte = std::fgetc(stream.get())) != EOF;) path += static_cast<char>(byte);
    if (path.ends_with('\n')) path.pop_back();
    if (open_.exchange(false)) engine::postToMainThread([onChosen, path] { onChosen(path); });
}
