// Sockets, threads, the post thread and the small HTTP client.

#include <cerrno>

#include "net/PostThread.h"
#include "net/http/AsyncRequest.h"
#include "net/http/Url.h"
#include "tests/net/Loopback.h"

namespace {

// Receive has to tell two quiet states apart: kSocketWouldBlock while the open peer merely sends
// nothing, and 0 once the peer has closed.
TEST(Socket, TellsWaitingFromClosedAndKeepsErrorsPerThread) {
    Loopback server;
    CZunSocket client;
    client.CreateClient("127.0.0.1", server.Port());
    ASSERT_TRUE(client.ConnectToServer());
    client.SetNonBlocking(true);
    server.Accept();

    char byte[1];
    EXPECT_EQ(client.Receive(byte), kSocketWouldBlock);
    EXPECT_STREQ(GetSocketErrorDescription(), "");
    server.peer.SocketClose();
    // The close may take a moment to reach the client, so the receive is repeated until it returns
    // 0.
    EXPECT_TRUE(Eventually([&] { return client.Receive(byte) == 0; }));

    // The failed close leaves EBADF on this thread. Clearing the error on another thread must not
    // touch it, which a single error shared by the process would fail. The join makes sure that
    // the clear has run before the code is read.
    EXPECT_FALSE(ZunSocketClose(kNoSocket));
    std::thread(ZunClearSocketError).join();
    EXPECT_EQ(GetSocketErrorCode(), EBADF);
    EXPECT_STREQ(GetSocketErrorDescription(), "EBADF");
}

TEST(Thread, RunsOnceUntilItIsStopped) {
    struct Counter final : CZunThread {
        // Joins here because runs is destroyed before the base class part, so a join left to the
        // base destructor would let Run touch a dead counter.
        ~Counter() override { StopAndJoin(); }
        void Run() override {
            ++runs;
            while (KeepRunning()) std::this_thread::yield();
        }
        std::atomic<int> runs = 0;
    } counter;

    EXPECT_TRUE(counter.Start());
    EXPECT_FALSE(counter.Start());
    // After Stop the same object can start again without a join by the caller. The refused Start
    // adds no run, so runs ends at 2.
    counter.Stop();
    EXPECT_TRUE(counter.Start());
    counter.StopAndJoin();
    EXPECT_EQ(counter.runs, 2);
}

TEST(PostThread, DeliversItsBytesAndClosesAfterTenSecondsOrAtShutDown) {
    engine::clock::useSteppedTime(0);
    Loopback server;
    char byte[1];
    for (const bool shutDown : {false, true}) {
        zun_rpc_post("127.0.0.1", server.Port(), "Bill=1");
        server.Accept();
        EXPECT_EQ(server.Take(6), "Bill=1");
        // A closed connection would count as readable, so this shows that the connection stays
        // open after the bytes have arrived.
        EXPECT_FALSE(server.peer.AwaitReadable());
        // Stepped time stands still unless advanced, so the first pass closes by the 10.5 seconds
        // alone and the second by zun_rpc_clear alone.
        shutDown ? zun_rpc_clear() : engine::clock::advance(10.5);
        EXPECT_EQ(server.peer.Receive(byte), 0);
    }
    engine::clock::useRealTime();
}

TEST(PostThread, GivesUpOnAConnectThatIsNeverAnswered) {
    engine::clock::useSteppedTime(0);
    // A listener that accepts nobody: once one caller waits in its queue, the next connect hangs.
    CZunSocket listener;
    // Port 0 lets the system choose a free port, which Port() then reports to both clients.
    ASSERT_TRUE(listener.CreateServer("127.0.0.1", 0) && listener.Bind() && listener.Listen(0));
    CZunSocket waiting;
    waiting.CreateClient("127.0.0.1", listener.Port());
    waiting.SetNonBlocking(true);
    ASSERT_TRUE(waiting.ConnectToServer());
    // The waiting client must be in the queue before the post starts, or the post would take that
    // place and connect.
    ASSERT_TRUE(Eventually([&] { return waiting.AwaitWritable(); }));

    CZunRpcThrd post;
    post.async_post("127.0.0.1", listener.Port(), "Bill=1");
    ASSERT_TRUE(post.Start());
    // Real time passes here but the engine clock does not, so the thread must still be waiting:
    // its limit counts on the engine clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(post.GetState(), CZunThread::State::Running);
    EXPECT_TRUE(Eventually([&] {
        engine::clock::advance(0.5);
        return post.GetState() == CZunThread::State::Finished;
    }));
    engine::clock::useRealTime();
}

TEST(Url, ParsesAndJoins) {
    const auto url = CZunUrl::from_string("http://ann@example.test/a%20b%2f?q=1#top");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->port(), 80);
    EXPECT_EQ(url->path(), "/a b/");
    // The port is asked for but left out, since 80 is the default for http. The user name and the
    // fragment do not appear because no flag asks for them.
    EXPECT_EQ(url->to_string(CZunUrl::kHost | CZunUrl::kPort | CZunUrl::kQuery), "example.test?q=1");
    EXPECT_EQ(CZunUrl::from_string("ftp://[::1]:2121")->to_string(), "ftp://[::1]:2121/");
    // Refused are a missing scheme or host, a port above 65535, a cut or non-hexadecimal escape, a
    // raw "<", an unclosed bracket, and a line break, which would start a new header line in the
    // request.
    for (const char* bad : {"", "host/path", "http://", "http://h:70000/", "http://h/%2", "http://h/%zz", "http://h/<",
                            "http://[::1/", "http://h/?a\r\nX: y"}) {
        EXPECT_FALSE(CZunUrl::from_string(bad)) << bad;
    }
}

TEST(Http, SendsARequestAndPassesOnTheBody) {
    struct Case {
        std::vector<std::string> reply;
        bool thenClose;
        HttpResult result;
        std::string body;
    };
    // The first reply is split inside the status line and inside the blank line, and its length of
    // 5 cuts "hello and more" to "hello". Without a length the body runs until the server closes,
    // and a reply without a header is passed on whole.
    const Case cases[] = {
        {{"HT", "TP/1.0 200 OK\r\nContent-Length: 5\r\n\r", "\nhel", "lo and more"}, false, HttpResult::Done, "hello"},
        {{"HTTP/1.0 200 OK\r\n\r\nto the end"}, true, HttpResult::Done, "to the end"},
        {{"no header"}, true, HttpResult::Done, "no header"},
        {{"HTTP/1.0 200 OK\r\nContent-Length: many\r\n\r\n"}, false, HttpResult::BadLength, ""},
        {{}, false, HttpResult::TimedOut, ""},
    };
    engine::clock::useSteppedTime(0);
    Loopback server;
    const std::string host = "127.0.0.1:" + std::to_string(server.Port());
    const std::string request =
        "POST /a?b HTTP/1.0\r\nHost: " + host + "\r\nAccept: */*\r\nConnection: close\r\nContent-Length: 2\r\n\r\nhi";
    std::string body;
    CZunAsyncRcv client({.method = "POST", .body = "hi"});
    const auto open = [&] {
        return client.async_open("http://" + host + "/a?b#c", 5, [&](std::string_view piece) { body += piece; });
    };

    for (const Case& each : cases) {
        body.clear();
        ASSERT_TRUE(open());
        // A second open is refused while a request is under way. A finished client can be opened
        // again, which the next case relies on.
        EXPECT_FALSE(open());
        server.Accept();
        EXPECT_EQ(server.Take(request.size()), request);
        for (const std::string& piece : each.reply) server.peer.Send(piece);
        if (each.thenClose) server.peer.SocketClose();
        ASSERT_TRUE(Eventually([&] {
            // Only the silent case moves the clock, so the other cases cannot time out on a slow
            // machine.
            if (each.reply.empty()) engine::clock::advance(1);
            return client.GetResult() != HttpResult::None;
        }));
        EXPECT_EQ(client.GetResult(), each.result);
        EXPECT_EQ(body, each.body);
    }

    server.StopListening();
    // Opening still succeeds with nobody listening; the refused connection shows only in the
    // result, after the join.
    ASSERT_TRUE(open());
    client.Join();
    EXPECT_EQ(client.GetResult(), HttpResult::ConnectFailed);
    engine::clock::useRealTime();
}

}  // namespace
