/*
 * Sends real requests through the web delegate to a local server and checks which callbacks run,
 * with what, and in which order. Transfers go on in the background, and their answers reach the
 * caller as posted work, so a test must run that work itself before it looks at the answers. The
 * last test needs no server: it checks the limits of the inflating function with data packed here.
 */
#include "GavoUtil/WebDelegate.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <atomic>

#include "GavoUtil/Gzip.h"
#include "engine/base/MainThread.h"
#include "tests/platform/WebSite.h"

using testing::ElementsAre;

namespace {

// The zlib window argument also selects the wrapper: adding 16 to the 15 bits asks for gzip, 15
// alone for zlib, and a negative value for raw deflate data without header or checksum.
constexpr int kGzip = MAX_WBITS + 16, kZlib = MAX_WBITS, kRaw = -MAX_WBITS;

std::string Deflate(std::string text, int form) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, form, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // The bound covers the worst case, so a single deflate call with Z_FINISH can write
    // everything. The string is then cut to the bytes really written.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

class WebDelegateTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so no transfer is under way while the server and the
    // answers go.
    ~WebDelegateTest() override { engine::http::shutDown(); }

    WebDelegate::Callback Caller(const std::string& name) {
        return [this, name](int, int extra, const std::string& body) {
            // Leaves out the first argument. An answer reads like "second 2 plain": caller, extra
            // number, body.
            answers_.push_back(name + " " + std::to_string(extra) + " " + body);
        };
    }

    static void Finish() {
        // Being idle only means that the transfers have ended. Their answers may still be queued,
        // hence the step after it.
        ASSERT_TRUE(Eventually([] { return !engine::http::isBusy(); }));
        engine::runPostedWork();
    }

    WebSite site_;
    WebDelegate* web_ = WebDelegate::sharedInstance();
    std::vector<std::string> answers_;
};

TEST_F(WebDelegateTest, OverlappingRequestsEachReachTheirOwnCaller) {
    // Shared because the server belongs to the fixture and keeps the lambda after this test's
    // locals are gone.
    const auto released = std::make_shared<std::atomic<bool>>(false);
    site_.Serve("slow", {Deflate("packed", kGzip), "gzip", [released] { return released->load(); }});
    site_.Serve("fast", {"plain"});
    web_->DownloadAvatar(site_.Url("slow"), 1, Caller("first"));
    web_->DownloadAvatar(site_.Url("fast"), 2, Caller("second"));

    // The slow page is still held, so the first answer can only be that of the fast one.
    ASSERT_TRUE(Eventually([&] { return engine::runPostedWork(), !answers_.empty(); }));
    *released = true;
    Finish();
    EXPECT_THAT(answers_, ElementsAre("second 2 plain", "first 1 packed"));
}

TEST_F(WebDelegateTest, UploadsRawBytes) {
    // The explicit length keeps the zero byte, at which a plain C string would end.
    const std::string bytes("a\0b", 3);
    site_.Serve("up", {"ok"});
    int result = -1;
    web_->UploadUserImg(site_.Url("up"), bytes, [&](int given) { result = given; });
    Finish();
    EXPECT_EQ(result, 0);
    EXPECT_THAT(site_.Requests(), ElementsAre("up " + bytes));
}

TEST_F(WebDelegateTest, AFailedTransferCallsNobodyAndIsForgotten) {
    // Without a known address no transfer starts, so the service must not even become busy.
    web_->Avatar(7, Caller("no URL"));
    EXPECT_FALSE(engine::http::isBusy());
    web_->DownloadAvatar("file:///dev/null", 0, Caller("local file"));
    // The tag is built from the counter's present value, so it names the latest request. Its
    // record must exist until the posted work has run, and be gone afterwards.
    const std::string tag = "msgtag" + std::to_string(WebDelegateData::s_nTagCount);
    EXPECT_TRUE(web_->GetData(tag));
    Finish();
    EXPECT_FALSE(web_->GetData(tag));
    EXPECT_THAT(answers_, testing::IsEmpty());
}

TEST_F(WebDelegateTest, ShutDownAbandonsWhatIsUnderWay) {
    site_.Serve("stalled", {.body = "ab", .holdUntil = [] { return false; }});
    web_->DownloadAvatar(site_.Url("stalled"), 0, Caller("abandoned"));
    // Waits for the request to reach the server, so that the shutdown meets a transfer that has
    // begun.
    ASSERT_TRUE(Eventually([&] { return !site_.Requests().empty(); }));
    engine::http::shutDown();

    // A shutdown is not final: the next request must work again, and the abandoned caller must
    // stay silent.
    site_.Serve("later", {"again"});
    web_->DownloadAvatar(site_.Url("later"), 0, Caller("later"));
    Finish();
    EXPECT_THAT(answers_, ElementsAre("later 0 again"));
}

TEST(Gzip, InflatesOnlyWhatIsWholeAndFits) {
    const std::string fits(kMaxInflatedBytes, 'x');
    for (const int form : {kGzip, kZlib, kRaw}) {
        const std::string packed = Deflate(fits, form);
        // Exactly the limit is accepted and one byte more is refused. Comparing inside EXPECT_TRUE
        // keeps the huge text out of a failure message.
        EXPECT_TRUE(g_Ungzip(packed) == fits) << form;
        EXPECT_FALSE(g_Ungzip(Deflate(fits + 'x', form))) << form;
        // Without its last two bytes, gzip loses part of its length field and zlib part of its
        // checksum, so data that had already inflated must still be refused.
        EXPECT_FALSE(g_Ungzip(packed.substr(0, packed.size() - 2))) << form;
    }
}

}  // namespace
