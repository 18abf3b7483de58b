// The limit on a file's size stops a process at an exact byte: by killing it, or, with the signal ignored, by making
// the write fail as on a full disk. A tracer kills it between two calls that change files, such as two renames.

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>

#include "GavoUtil/Settings.h"
#include "engine/base/SafeFile.h"
#include "engine/services/Settings.h"
#include "host/desktop/LaunchOptions.h"
#include "model/store/HistoryFile.h"
#include "platform/shell/Application.h"
#include "platform/update/Archive.h"
#include "platform/update/DownloadThread.h"
#include "tests/support/DataFolderTest.h"

namespace {

enum class Mishap { Killed, DiskFull, KilledBetweenCalls };

/// Whether the call that a traced process is about to make writes, creates, renames or removes a file or folder.
/// Writes to standard output and error are only the log.
bool ChangesFiles(const __ptrace_syscall_info& call) {
    const auto& args = call.entry.args;
    switch (call.entry.nr) {
        case SYS_write:
        case SYS_pwrite64:
        case SYS_writev: return args[0] > 2;
        case SYS_openat: return (args[2] & (O_CREAT | O_TRUNC)) != 0;
#ifdef SYS_rename
        case SYS_rename:
        case SYS_unlink:
        case SYS_mkdir:
        case SYS_rmdir:
#endif
        case SYS_renameat:
        case SYS_renameat2:
        case SYS_unlinkat:
        case SYS_mkdirat:
        case SYS_ftruncate: return true;
        default: return false;
    }
}

class InterruptedWrite : public DataFolderTest, public testing::WithParamInterface<Mishap> {
protected:
    static void RunUpToByte(rlim_t limit, const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit size{limit, limit};
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_FSIZE, &size);
            setrlimit(RLIMIT_CORE, &noCore);
            std::signal(SIGXFSZ, GetParam() == Mishap::Killed ? SIG_DFL : SIG_IGN);
            work();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(status == 0 || (GetParam() == Mishap::Killed && WTERMSIG(status) == SIGXFSZ)) << status;
    }

    /// Kills the work as it is about to make its call number `stop` that changes files. Threads that it starts run
    /// untraced.
    static void RunUpToCall(size_t stop, const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            raise(SIGSTOP);
            work();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL), 0);
        size_t calls = 0;
        for (int signal = 0;; signal = 0) {
            ASSERT_EQ(ptrace(PTRACE_SYSCALL, child, nullptr, signal), 0);
            ASSERT_EQ(waitpid(child, &status, 0), child);
            if (!WIFSTOPPED(status)) break;
            if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
                signal = WSTOPSIG(status);
                continue;
            }
            __ptrace_syscall_info call{};
            ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call);
            if (call.op == PTRACE_SYSCALL_INFO_ENTRY && ChangesFiles(call) && calls++ == stop) {
                kill(child, SIGKILL);
                ASSERT_EQ(waitpid(child, &status, 0), child);
                return;
            }
        }
        ASSERT_EQ(status, 0);
    }

    /// The byte at which a write is stopped: 0, 7, 28, 91 and so on, and at last never.
    static rlim_t ByteOfStop(size_t stop) {
        rlim_t limit = 0;
        for (size_t step = 0; step < stop; ++step) {
            if (limit >= rlim_t{1} << 30) return RLIM_INFINITY;
            limit = limit * 3 + 7;
        }
        return limit;
    }

    static void RunUpTo(size_t stop, const std::function<void()>& work) {
        if (GetParam() == Mishap::KilledBetweenCalls) return RunUpToCall(stop, work);
        RunUpToByte(ByteOfStop(stop), work);
    }

    /// Stops `write` ever later. What `read` then finds must be the old value, until it is the new one.
    template <class T>
    void ExpectOldOrNew(const T& old, const T& fresh, const std::function<void()>& write,
                        const std::function<T()>& read) {
        for (size_t stop = 0; stop < 5000; ++stop) {
            RunUpTo(stop, write);
            const T found = read();
            if (found == fresh && stop > 0) return;
            if (GetParam() == Mishap::KilledBetweenCalls) {
                ASSERT_TRUE(found == old) << "killed before call " << stop;
            } else {
                ASSERT_TRUE(found == old) << "stopped at byte " << ByteOfStop(stop);
            }
        }
        FAIL() << "the write never succeeded";
    }
};

TEST_P(InterruptedWrite, Settings) {
    const std::string fresh(3000, 'n');
    SetZunString("key", "old");
    const auto read = [] {
        engine::settings::close();
        return GetZunString("key");
    };
    ExpectOldOrNew<std::string>(
        "old", fresh, [&] { SetZunString("key", fresh); }, read);
}

TEST_P(InterruptedWrite, History) {
    const auto withTables = [](size_t count) {
        return HandHistory(count, {.tableId = 1, .rounds = {{{.accountId = 7}}}});
    };
    ASSERT_TRUE(WritePokerHis(7, withTables(1)));
    const auto read = [] {
        HandHistory history;
        ReadPokerHis(7, history);
        return history.size();
    };
    ExpectOldOrNew<size_t>(
        1, 9, [&] { static_cast<void>(WritePokerHis(7, withTables(9))); }, read);
}

TEST_P(InterruptedWrite, TheCopyOfThePack) {
    engine::files::setFolders(desktop::PackageFolder(), data_.Path());
    // A copy that was not marked as made is made again, so only a marked one must be whole.
    const auto read = [this] {
        engine::settings::close();
        const int copied = GetZunInt(setting::kPackCopied);
        return std::pair(copied, copied > 0 ? engine::readWholeFile(data_ / "Resources.vqd") : std::nullopt);
    };
    ExpectOldOrNew<decltype(read())>(
        {0, std::nullopt}, {1, engine::files::read("Resources.vqd")},
        [] { engine::start(std::make_unique<GavoApplication>()); }, read);
}

TEST_P(InterruptedWrite, AnUpdate) {
    // Its first entry is short and its second long, so most stops fall between the two.
    const std::string archive = UpdateArchivePath();
    Write(archive, *engine::readWholeFile(GAVO_CORPUS "/archive/two-tables.zip"));
    const std::filesystem::path folder = UpdateFolderPath();
    Write(folder / "Table/Short.csv", "old");
    Write(folder / "Table/Long.csv", "old");
    // What the next start reads, once it has finished what this one left.
    const auto read = [&] {
        FinishInterruptedUpdate();
        return *engine::readWholeFile(folder / "Table/Short.csv") + *engine::readWholeFile(folder / "Table/Long.csv");
    };
    ExpectOldOrNew<std::string>(
        "oldold", "new" + std::string(5000, 'x'), [&] { UnpackArchive(archive, folder, [](int) { return true; }); },
        read);
}

std::string NameOf(const testing::TestParamInfo<Mishap>& mishap) {
    constexpr std::array kNames = {"Killed", "DiskFull", "KilledBetweenCalls"};
    return kNames[static_cast<size_t>(mishap.param)];
}

INSTANTIATE_TEST_SUITE_P(When, InterruptedWrite,
                         testing::Values(Mishap::Killed, Mishap::DiskFull, Mishap::KilledBetweenCalls), NameOf);

}  // namespace
