/*
 * Holds the text helpers to exact results: shortened amounts, times and weekdays, MD5, Base64,
 * splitting, replacing and line handling. Tables of input and expected output do much of the work,
 * and the digests and encodings come from the published standards. Edge cases such as empty input,
 * a missing separator or a buffer one byte too small stand beside the ordinary ones, since callers
 * get a defined answer for them too.
 */
#include <gmock/gmock.h>

#include "GavoUtil/text/Base64.h"
#include "GavoUtil/text/Calendar.h"
#include "GavoUtil/text/Lines.h"
#include "GavoUtil/text/Md5.h"
#include "GavoUtil/text/Numbers.h"
#include "GavoUtil/text/Strings.h"
#include "tests/support/TimeZone.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Text, AmountsAreAbbreviatedInFourForms) {
    const struct {
        int64_t amount;
        const char *cut, *rounded, *digits, *longDigits;
    } cases[] = {
        {0, "0", "0", "0", "0"},
        {-123'456, "-123456", "-123456", "-123456", "-123456"},
        {9'999, "9999", "9999", "9999", "9999"},
        {10'000, "1万", "1万", "1w", "10000"},
        {12'399, "1.23万", "1.24万", "1p23w", "12399"},
        {15'000, "1.5万", "1.5万", "1p5w", "15000"},
        {1'000'000, "100万", "100万", "100w", "1000000"},
        {99'999'999, "9999.99万", "10000万", "9999p99w", "99999999"},
        {100'000'000, "1亿", "1亿", "1y", "100000000"},
        {9'999'999'999, "99.99亿", "100亿", "99p99y", "9999999999"},
        {20'000'000'000, "200亿", "200亿", "200y", "200y"},
        {1'234'567'890'123, "12345.67亿", "12345.68亿", "12345p67y", "12345p67y"},
    };
    // The forms differ in rounding and notation: 12,399 is cut to 1.23万, rounded up to 1.24万, or
    // written 1p23w. Rounding does not move on to the next unit, so 99,999,999 becomes 10000万 and
    // not 1亿. The last form keeps 9,999,999,999 in full but shortens 20,000,000,000. Negative
    // amounts are left as they are.
    for (const auto& [amount, cut, rounded, digits, longDigits] : cases) {
        EXPECT_EQ(GavoNumTransfer(amount), cut);
        EXPECT_EQ(GavoNumTransfer2(amount), rounded);
        EXPECT_EQ(GavoNumTransfer3(amount), digits);
        EXPECT_EQ(GavoNumTransfer4(amount), longDigits);
    }
}

TEST(Text, TimesAndWeekdays) {
    // The expected seconds and clock times agree only in this time zone, so it is set first.
    UseBeijingTime();
    EXPECT_EQ(NtfMakeTM(2016, 5, 20, 9, 5, 0), 1'463'706'300);
    // A date before 1970 yields 0 instead of a negative time.
    EXPECT_EQ(NtfMakeTM(1950, 1, 1, 0, 0, 0), 0);

    // The last colon becomes an m, unless the text starts with it. Sunday is accepted as 0 and as
    // 7, and -1 leads to the picture for day 7 as well.
    const std::pair<std::string, const char*> cases[] = {
        {TimeToStringA(1'463'706'300), "2016年5月20日 9:05:00"},
        {GavoTimeTransfer("05:30"), "05m30"},
        {GavoTimeTransfer("1:05:30"), "1:05m30"},
        {GavoTimeTransfer(":30"), ":30"},
        {GavoToWeekString(1), "周一"},
        {GavoToWeekString(6), "周六"},
        {GavoToWeekString(0), "周日"},
        {GavoToWeekString(7), "周日"},
        {GavoGetWeekString2(-1), "ImgTxt/imgTxtWeek07.png"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, Md5MatchesRfc1321) {
    std::string eightyDigits;
    // Makes 80 bytes, more than one 64-byte MD5 block, so the state has to carry over from block
    // to block.
    for (int i = 0; i < 8; ++i) eightyDigits += "1234567890";
    const std::pair<std::string, const char*> vectors[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {eightyDigits, "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [text, digest] : vectors) {
        EXPECT_EQ(ZunMD5(text.data(), text.size()), digest);
        // Unlike the overload with a length, this one answers an empty text with an empty string
        // and not with the digest of nothing.
        EXPECT_EQ(ZunMD5(text), text.empty() ? "" : digest);
    }
}

TEST(Text, Base64MatchesRfc4648) {
    const char* encoded[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    for (size_t length = 0; length < std::size(encoded); ++length) {
        // Takes the first bytes of foobar, so the index into the encodings is also the input's
        // length. Lengths 0 to 6 cover each kind of padding twice.
        const std::string plain("foobar", length);
        EXPECT_EQ(CBase64::Encode(plain), encoded[length]);
        EXPECT_EQ(CBase64::Decode(encoded[length]), plain);
    }
    // Characters outside the alphabet are skipped, which leaves +/+/ and thus three bytes.
    EXPECT_EQ(CBase64::Decode(" +/\r\n+/!"), "\xFB\xFF\xBF");

    char four[4];
    char five[5];
    EXPECT_EQ(CBase64::Encode("foo", four), std::nullopt) << "no room for the terminator";
    EXPECT_EQ(CBase64::Encode("foo", five), 4u);
    // The decoded text fooba has five bytes and doesn't fit into four.
    EXPECT_EQ(CBase64::Decode("Zm9vYmE=", four), std::nullopt);
}

TEST(Text, SplitAndReplace) {
    EXPECT_THAT(ZunSplitStr("1|2|", "|"), ElementsAre("1", "2", ""));
    EXPECT_THAT(ZunSplitStr("", "|"), IsEmpty());
    EXPECT_THAT(ZunSplitStr("abc", ""), ElementsAre("abc"));
    // With an opening and a closing mark, the text between each pair is taken. The 3 has no
    // closing mark and is left out.
    EXPECT_THAT(ZunSplitStr("a#1#b#22#c#3", "#", "#"), ElementsAre("1", "22"));
    std::vector<int> numbers = {9};
    // The 9 already in the list is discarded, and both the empty parts and the 0 are left out.
    ZunSplitStr(numbers, "1||0|2|", "|", 0);
    EXPECT_THAT(numbers, ElementsAre(1, 2));

    std::string text = "a{0}b{0}";
    EXPECT_EQ(ZunReplace(text, "", "x"), 0);
    // The replacement contains the searched text. The search must go on behind what it inserted,
    // or it would never end.
    EXPECT_EQ(ZunReplace(text, "{0}", "{0}{0}"), 2);
    EXPECT_EQ(text, "a{0}{0}b{0}{0}");
    // Matches don't overlap: aa is found at 0 and 2, and the last a is left over.
    EXPECT_EQ(ZunCalCount("aaaaa", "aa"), 2);
    EXPECT_EQ(g_URLEncode("a-Z_9 &好"), "a-Z_9%20%26%E5%A5%BD");
}

TEST(Text, LinesAndFields) {
    std::string text = "one\r\ntwo\r\n";
    // Taking a line also removes it and its line end from the text, so two is what remains.
    EXPECT_EQ(GetZnLine(text), "one");
    text += "\r\n";
    RemoveLastNR(text);
    EXPECT_EQ(text, "two\r\n");
    EXPECT_EQ(RemoveUTF8("\xEF\xBB\xBFx"), "x");

    char field[8] = "-------";
    // The target is limited to six bytes. The seventh character and the terminator behind it keep
    // their old values, so the copy adds no terminator itself.
    ZunMemcpy({field, 6}, "0123456789");
    EXPECT_STREQ(field, "012345-");
}
