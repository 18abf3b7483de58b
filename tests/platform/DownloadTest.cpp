/*
 * Runs whole updates against a local web site that serves a version file and the archives it
 * names. Offer puts both on the site and must come before Update, which runs the thread to its end
 * and keeps the version reached and whether items are left. Archives are unpacked below ResUpdate
 * in the data folder. The tests judge an update by its last code, its version and the files
 * written, because a failed one may still have unpacked something.
 */
#include <gmock/gmock.h>

#include "engine/base/SafeFile.h"
#include "platform/update/DownloadThread.h"
#include "tests/platform/WebSite.h"
#include "tests/support/DataFolderTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum ErrorCode;

namespace {

constexpr int kInstalled = 300;

class Download : public DataFolderTest {
protected:
    /// Runs a whole update and gives the code of its last step.
    ErrorCode Update() {
        CZunDownThrd thread(site_.Url("version.txt"), kInstalled);
        thread.Begin();
        // The results are read only after the join, when the thread can no longer change them.
        thread.Join();
        version_ = thread.LocalVersion();
        items_left_ = thread.HasItemsLeft();

        // Each download or file step overwrites the code, so the one left is that of the latest
        // step.
        ErrorCode last{};
        const auto messages = thread.getMsg();
        for (const CZnThrdMsg& message : messages) {
            if (const auto* step = std::get_if<CZnTMsgDwnCode>(&message)) last = step->code;
            if (const auto* step = std::get_if<CZnTMsgFileOp>(&message)) last = step->code;
        }
        EXPECT_TRUE(std::holds_alternative<CZnTMsgDwnEnd>(messages.back()));
        return last;
    }

    void Offer(WebSite::Page archive) {
        // The file holds a count and then pairs of version and address; 301 is newer than
        // kInstalled and therefore gets fetched.
        site_.Serve("version.txt", {"1 301 " + site_.Url("301.zip")});
        site_.Serve("301.zip", std::move(archive));
    }

    /// Besides the downloaded archive, which stays until the next update.
    std::vector<std::string> FilesWritten() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data_.Path())) {
            if (entry.is_regular_file() && entry.path() != UpdateArchivePath()) {
                // Relative paths keep the expected names independent of where the test's folder
                // lies. Folders are not listed, only files.
                files.push_back(entry.path().lexically_relative(data_.Path()));
            }
        }
        return files;
    }

    WebSite site_;
    int version_ = 0;
    bool items_left_ = false;
};

TEST_F(Download, TheVersionFileIsReadAsFarAsItMakesSense) {
    // Version 300 is dropped as already installed, and the rest come out in ascending order. The
    // count limits the list, so "1" leaves out 302. Reading stops at the first pair that is broken
    // or incomplete, and keeps those before it.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"3 303 c\n300 a\n301 b", {301, 303}},
        {"1 301 a 302 b", {301}},
        {"3 301 a x b 303 c", {301}},
        {"9 301 a 302", {301}},
        {"-1 301 a", {}},
        {"<html>", {}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<int> versions;
        for (const UpdateItem& item : ParseVersionFile(text, kInstalled)) versions.push_back(item.version);
        EXPECT_EQ(versions, expected) << text;
    }
}

TEST_F(Download, UnpacksFoldersAndFilesOfAnySize) {
    const std::string large(20'000, 'x');
    // The backslashes must become folders, and the two dots inside "a..b.png" are part of a name,
    // not a step to the parent. The file without content must be created too.
    Offer({Zip({{"Img/", ""}, {"Img\\deep\\a..b.png", large}, {"empty", ""}})});
    EXPECT_EQ(Update(), Downloaded);
    EXPECT_EQ(version_, 301);
    EXPECT_THAT(FilesWritten(), testing::UnorderedElementsAre("ResUpdate/Img/deep/a..b.png", "ResUpdate/empty"));
    EXPECT_EQ(engine::readWholeFile(data_ / "ResUpdate/Img/deep/a..b.png"), large);
    EXPECT_TRUE(std::filesystem::is_regular_file(UpdateArchivePath())) << "the archive stays where it was downloaded";
}

TEST_F(Download, ABadArchiveChangesNothing) {
    // The bad entry comes after a good one, so an unpacker that writes as it goes would leave
    // "good" behind and fail the check for no files.
    const auto after = [](const std::string& name) { return Zip({{"good", "fine"}, {name, "CONTENT"}}); };
    const auto damaged = [&](std::string_view mark, size_t offset, char byte) {
        std::string zip = after("second");
        // The last occurrence of the mark belongs to the second entry: its content, or its header
        // "PK\x01\x02" in the directory at the archive's end. One changed byte there leaves the
        // first entry intact.
        zip[zip.rfind(mark) + offset] = byte;
        return zip;
    };
    const std::pair<const char*, std::string> archives[] = {
        {"no zip", "<html>"},
        {"cut short", after("second").substr(0, 150)},
        {"wrong checksum", damaged("CONTENT", 0, 'X')},
        {"unreachable entry", damaged("PK\x01\x02", 0, 'X')},
        {"parent", after("../evil")},
        {"parent by backslash", after("a\\..\\..\\evil")},
        {"absolute", after(data_ / "evil")},
        {"absolute by backslash", after("\\evil")},
    };
    for (const auto& [fault, archive] : archives) {
        SCOPED_TRACE(fault);
        Offer({archive});
        EXPECT_EQ(Update(), UnpackFailed);
        EXPECT_EQ(version_, kInstalled);
        // The failed item must still count as left, so the update remains to be done.
        EXPECT_TRUE(items_left_);
        EXPECT_THAT(FilesWritten(), IsEmpty());
    }
}

TEST_F(Download, AnErrorStatusIsAFailedTransfer) {
    // Nothing is served yet, so the version file itself is missing. The site's error answer must
    // not be read as an empty list of versions.
    EXPECT_EQ(Update(), VersionUnreadable);
    EXPECT_FALSE(items_left_);

    Offer({Zip({{"a", "1"}})});
    // 302 is listed first, but 301 is unpacked before it. When 302 then fails, the file of 301
    // stays while the version remains 300.
    site_.Serve("version.txt", {"2 302 " + site_.Url("missing.zip") + " 301 " + site_.Url("301.zip")});
    EXPECT_EQ(Update(), DownloadFailed);
    EXPECT_EQ(version_, kInstalled) << "although the first archive was unpacked";
    EXPECT_THAT(FilesWritten(), ElementsAre("ResUpdate/a"));
}

TEST_F(Download, FetchesNoLocalFile) {
    // The archive really exists and is valid, so only the kind of address can make the download
    // fail.
    Write(package_ / "a.zip", Zip({{"a", "1"}}));
    site_.Serve("version.txt", {"1 301 file://" + (package_ / "a.zip").string()});
    EXPECT_EQ(Update(), DownloadFailed);
}

TEST_F(Download, GivesUpOnAStalledTransfer) {
    // The hold never ends, so after two bytes the transfer hangs and the thread itself must give
    // it up.
    Offer({.body = "PK", .holdUntil = [] { return false; }});
    EXPECT_EQ(Update(), DownloadFailed);
    EXPECT_EQ(version_, kInstalled);
    EXPECT_THAT(FilesWritten(), IsEmpty());
}

TEST_F(Download, StopsInTheMiddleWhenTheGameCloses) {
    Offer({.body = std::string(10'000, 'x'), .holdUntil = [] { return false; }});
    CZunDownThrd thread(site_.Url("version.txt"), kInstalled);
    thread.Begin();
    // The second request is the one for the archive, so the stop falls into a transfer that is
    // under way and held open.
    ASSERT_TRUE(Eventually([&] { return site_.Requests().size() == 2; }));

    const auto start = std::chrono::steady_clock::now();
    thread.StopAndJoin();
    // The bound has to stay below the time after which a stalled transfer is given up, or that
    // could end the thread instead of the stop.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "sooner than a stall is noticed";
    EXPECT_EQ(thread.LocalVersion(), kInstalled);
    EXPECT_THAT(FilesWritten(), IsEmpty());
}

}  // namespace
