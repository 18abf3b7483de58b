/*
 * Checks that DecodeFrames finds the same frames however their bytes arrive and refuses lengths
 * that the ring cannot hold. Feed appends a piece to the ring, decodes at once and collects id and
 * body of the finished frames. An unfinished frame stays in the ring, so successive calls on one
 * ring form one stream.
 */
#include "net/stream/Frame.h"

#include <gtest/gtest.h>

#include "net/stream/ReceivedChunk.h"
#include "tests/net/core/Bytes.h"

namespace {

using Frames = std::vector<std::pair<int, std::string>>;

bool Feed(CZunIStm& ring, std::string_view bytes, Frames& frames) {
    // AttachData returns false for an empty piece, which the cuts at both ends of the stream
    // produce.
    EXPECT_EQ(ring.AttachData(bytes), !bytes.empty());
    return DecodeFrames(
        ring, [&](const FrameHeader& header, CZunIStm& body) { frames.emplace_back(header.id, body.CopyData()); });
}

TEST(Frames, DecodeTheSameHoweverTheStreamIsCut) {
    // A whole frame inside a body must come out as body bytes, not as a frame of its own.
    const std::string smuggled = "say " + Frame(1045, Ints({0}));
    const Frames expected = {{1076, ""}, {1066, Ints({7, 3})}, {4242, smuggled},
                             {1001, ""}, {1055, "0123456789"}, {1043, ""}};
    const std::string strays[] = {"", "x", "$", std::string("a\0$-b", 5), "$-", "$-$-"};
    std::string stream;
    for (size_t i = 0; i < expected.size(); ++i) stream += strays[i] + Frame(expected[i].first, expected[i].second);

    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        CZunIStm ring(stream.size() + 1);
        Frames frames;
        ASSERT_TRUE(Feed(ring, stream.substr(0, cut), frames) && Feed(ring, stream.substr(cut), frames));
        ASSERT_EQ(frames, expected) << "cut at " << cut;
    }

    // A ring little larger than the largest frame, so that heads and bodies wrap around its end.
    for (size_t piece = 1; piece <= 17; ++piece) {
        // The largest frame has 19 + 27 = 46 bytes. With 45 of them waiting, a piece of 17 makes
        // 62, which still fits.
        CZunIStm ring(64);
        Frames frames;
        for (size_t at = 0; at < stream.size(); at += piece) ASSERT_TRUE(Feed(ring, stream.substr(at, piece), frames));
        ASSERT_EQ(frames, expected) << "pieces of " << piece;
        EXPECT_EQ(ring.GetSize(), 0u);
    }
}

TEST(Frames, ALengthThatTheRingCannotHoldIsFatal) {
    // The 19 bytes are the frame head: a mark of three bytes and four integers.
    constexpr int kLargest = 655'359 - 19;
    for (const int length : {kLargest, kLargest + 1, -1, INT32_MIN, INT32_MAX}) {
        CZunIStm ring;
        Frames frames;
        // The largest length merely waits for its body; the others fail on the head alone.
        EXPECT_EQ(Feed(ring, "$-$" + Ints({1000, length, 0, 0}), frames), length == kLargest) << length;
        if (length != kLargest) continue;
        // The refused piece must leave the ring unchanged, because the exact body is accepted
        // right after it.
        EXPECT_FALSE(ring.AttachData(std::string(kLargest + 1, 'x')));
        EXPECT_TRUE(Feed(ring, std::string(kLargest, 'x'), frames));
        EXPECT_EQ(frames.size(), 1u);
    }
}

TEST(Frames, AHandlerCannotReadIntoTheNextFrame) {
    // The text counts claim more than their bodies hold: "ab" reads as a count of 25185, and the
    // second body promises 9 bytes but has 5.
    CZunIStm ring(Frame(1, "ab") + Frame(2, Short(9) + "short") + Frame(3));
    int count = 0;
    EXPECT_TRUE(DecodeFrames(ring, [&](const FrameHeader& header, CZunIStm& body) {
        EXPECT_EQ(header.id, ++count);
        std::string text;
        EXPECT_FALSE(body.Read(text));
        body.Skip(100);
    }));
    EXPECT_EQ(count, 3);
}

TEST(Chunk, DumpsAndDeciphersItsBytes) {
    CZunOStm stream("keep0123456");
    // The key is repeated from offset 4 and combined by exclusive or: "0" (0x30) with "A" (0x41)
    // gives "q" (0x71). The same operation therefore deciphers.
    stream.EcryptStm(4, "AB");
    EXPECT_EQ(stream.Bytes(), "keepqssquww");
    CZunRecv chunk(stream.Bytes());
    chunk.DecryptStm(4, "AB");
    EXPECT_EQ(chunk.GetASCII(), "0x6B,0x65,0x65,0x70,0x30,0x31,0x32,0x33,0x34,0x35,\r\n0x36");
}

}  // namespace
