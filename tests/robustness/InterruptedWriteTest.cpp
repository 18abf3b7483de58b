// The limit on a file's size stops a process at an exact byte: by killing it, or, with the signal ignored, by making
// the write fail as on a full disk.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "GavoUtil/Settings.h"
#include "engine/base/SafeFile.h"
#include "engine/services/Settings.h"
#include "host/desktop/LaunchOptions.h"
#include "model/store/HistoryFile.h"
#include "platform/shell/Application.h"
#include "platform/update/Archive.h"
#include "tests/support/DataFolderTest.h"

namespace {

enum class Mishap { Killed, DiskFull };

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

    /// Stops `write` ever later. What `read` then finds must be the old value, until it is the new one.
    template <class T>
    void ExpectOldOrNew(const T& old, const T& fresh, const std::function<void()>& write,
                        const std::function<T()>& read) {
        for (rlim_t limit = 0; limit < 1 << 30; limit = limit * 3 + 7) {
            RunUpToByte(limit, write);
            const T found = read();
            if (found == fresh && limit > 0) return;
            ASSERT_TRUE(found == old) << "stopped at byte " << limit;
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
    const auto read = [this] {
        engine::settings::close();
        return std::pair(GetZunInt(setting::kPackCopied), engine::readWholeFile(data_ / "Resources.vqd"));
    };
    ExpectOldOrNew<decltype(read())>(
        {0, std::nullopt}, {1, engine::files::read("Resources.vqd")},
        [] { engine::start(std::make_unique<GavoApplication>()); }, read);
}

TEST_P(InterruptedWrite, AnUpdate) {
    // Its first entry is short and its second long, so most stops fall between the two.
    std::filesystem::copy_file(GAVO_CORPUS "/archive/two-tables.zip", data_ / "update.zip");
    const std::filesystem::path folder = data_ / "ResUpdate" / "";
    Write(folder / "Table/Short.csv", "old");
    Write(folder / "Table/Long.csv", "old");
    const auto read = [&] {
        return *engine::readWholeFile(folder / "Table/Short.csv") + *engine::readWholeFile(folder / "Table/Long.csv");
    };
    ExpectOldOrNew<std::string>(
        "oldold", "new" + std::string(5000, 'x'),
        [&] { UnpackArchive(data_ / "update.zip", folder, [](int) { return true; }); }, read);
}

INSTANTIATE_TEST_SUITE_P(When, InterruptedWrite, testing::Values(Mishap::Killed, Mishap::DiskFull),
                         [](const auto& mishap) { return mishap.param == Mishap::Killed ? "Killed" : "DiskFull"; });

}  // namespace
