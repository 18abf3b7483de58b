/*
 * Writes the bodies listed for server and client, reads them back and compares the bytes of both
 * passes.
 */
#include <gtest/gtest.h>

#include "protocol/ReceivedMessages.h"
#include "protocol/wire/Codec.h"

namespace {

template <class Body>
std::string BytesOf(const Body& body) {
    return EncodeFrame(body).substr(kFrameHeadSize);
}

TEST(Codec, EveryBodyReadsWhatItWroteAndRefusesAnythingShorter) {
    const auto check = []<class Body>(const Body& body) {
        SCOPED_TRACE(static_cast<int>(Body::kId));
        const std::string bytes = BytesOf(body);
        CZunIStm whole(bytes);
        const auto read = ReadBody<Body>(whole);
        ASSERT_TRUE(read);
        EXPECT_EQ(whole.GetSize(), 0u);
        EXPECT_EQ(BytesOf(*read), bytes);
        // Tries every shorter length from zero up, so a reader that misses one bounds check is
        // caught at that size.
        for (size_t size = 0; size < bytes.size(); ++size) {
            CZunIStm cut(bytes.substr(0, size));
            EXPECT_FALSE(ReadBody<Body>(cut)) << size;
        }
    };
    ServerBodies::ForEach(check);
    ClientBodies::ForEach(check);
}

}  // namespace
