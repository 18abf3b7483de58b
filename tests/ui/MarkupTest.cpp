/*
 * Checks how marked-up text is cut into coloured runs and face icons, and how those runs are
 * wrapped into lines. Spell() writes the runs as one string, which lets a whole parse be compared
 * with a short literal. Brace markup and HTML markup go through separate parsers, and Verbatim()
 * protects a piece from both. Markup that is malformed mostly comes out as the text it was.
 */
#include "GavoCtrl/text/Markup.h"

#include <gtest/gtest.h>

#include "GavoCtrl/text/Characters.h"
#include "GavoCtrl/text/FaceIcon.h"
#include "GavoCtrl/text/LineWrap.h"
#include "GavoUtil/text/Format.h"

namespace {

// No case uses this colour in its markup, so a run printed without a colour prefix has kept the
// surrounding one.
constexpr Color kPlain{1, 2, 3};

/// "plain|FF0000:red|<3>"
std::string Spell(const TextRuns& runs) {
    std::string spelled;
    for (const CZnGlyph& run : runs) {
        if (!spelled.empty()) spelled += '|';
        if (run.IsFaceIcon()) {
            spelled += Format("<%d>", run.faceIcon);
            continue;
        }
        if (run.color != kPlain) spelled += Format("%02X%02X%02X:", run.color.r, run.color.g, run.color.b);
        spelled += run.text;
    }
    return spelled;
}

struct Case {
    const char* text;
    const char* expected;
};

TEST(Markup, Braces) {
    // Icons have to be registered before parsing, since a number without a registered icon stays
    // text: 14 becomes an icon, while 0, -4 and 15 do not.
    RegAllIconAnima();
    const Case cases[] = {
        {"", ""},
        {"{0xFF0000红色}白色", "FF0000:红色|白色"},
        {"a{0x00ff7Fb}", "a|00FF7F:b"},
        {"{0xFF0000a}{0xFF0000b}{0x0000FFc}", "FF0000:ab|0000FF:c"},
        {"{0xFF0000}a", "a"},
        {"{0xZZ0000a}", "000000:a"},
        {"a{0xFF0000open", "a{0xFF0000open"},
        {"{0x}", "{0x}"},
        {"a{0xFF}b{0xFF0000c}", "a{0xFF}b|FF0000:c"},
        {"{0xFFFF00chat: }{0x}", "FFFF00:chat: |{0x}"},
        {"a#3#b", "a|<3>|b"},
        {"{0xFF0000a#14##2#b}", "FF0000:a|<14>|<2>|FF0000:b"},
        {"#a#", "#a#"},
        {"#a#7#", "#a|<7>"},
        {"##1#", "#|<1>"},
        {"#5", "#5"},
        // Only the whole number of a registered expression is one.
        {"#3 abc#", "#3 abc#"},
        {"#+2x#1#", "#+2x|<1>"},
        {"a#0#b#-4#c#15#", "a#0#b#-4#c#15#"},
        {"# 3#", "# 3#"},
        {"#99999999999999999999#", "#99999999999999999999#"},
    };
    // Neighbouring runs of one colour are joined, as a and b are. An icon splits a coloured run,
    // and the colour resumes after it. A # that fails to open an icon is kept as text, and the
    // next one may still open: "#a#7#" gives "#a" and icon 7.
    for (const auto& [text, expected] : cases) EXPECT_EQ(Spell(ParseBraceMarkup(text, kPlain)), expected) << text;
}

TEST(Markup, Html) {
    RegAllIconAnima();
    // In a tag, !! stands for a quote mark, but the text "!!a!!" without a tag keeps it. A first
    // tag without a colour leaves the whole text unparsed, even the valid tag behind it.
    const Case cases[] = {
        {"a<font color='#FF0000'>红</font>b", "a|FF0000:红|b"},
        {"a<font color=!!#00FF00!!>b#2#</font>", "a|00FF00:b|<2>"},
        {"!!a!!", "!!a!!"},
        {"<font color='#FF0000'>open", "<font color='#FF0000'>open"},
        {"<font>a</font><font color='#FF0000'>b</font>", "<font>a</font><font color='#FF0000'>b</font>"},
        {"<font color='#F</font>a", "<font color='#F</font>a"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Spell(ParseHtmlMarkup(RestoreQuotes(text), kPlain)), expected) << text;
    }
}

TEST(Markup, AVerbatimPieceIsShownAsItStandsInTheColourAroundIt) {
    RegAllIconAnima();
    // A protected 3 between two plain # signs does not make an icon, so protection also cuts
    // markup that would reach across it. In the last case the literal is split after \x03 because
    // c is a hexadecimal digit and would be read as part of the escape.
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {"{0x00FF00" + Verbatim("{0xFF0000}红") + "}说", "00FF00:{0xFF0000}红|说"},
        {Verbatim("小#3#") + "#3#", "小#3#|<3>"},
        {"#" + Verbatim("3") + "#", "#3#"},
        {Verbatim("a{0x") + "{0xFF0000b}", "a{0x|FF0000:b"},
        {Verbatim("a\x02{0xFF0000b}\x03"
                  "c"),
         "a{0xFF0000b}c"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Spell(ParseBraceMarkup(text, kPlain)), expected) << text;

    const std::string html = "<font color='#FF0000'>" + Verbatim("<font color='#00FF00'>x</font>!!") + "</font>!!";
    // The protected !! survives, while the one outside becomes a quote mark in the plain colour.
    EXPECT_EQ(Spell(ParseHtmlMarkup(RestoreQuotes(html), kPlain)), "FF0000:<font color='#00FF00'>x</font>!!|'");
}

TEST(Markup, WrapsBetweenCharacters) {
    RegAllIconAnima();
    // Wide characters count 20 and narrow ones 10, so a width of 60 holds three wide characters.
    const auto measure = [](std::string_view text) {
        int wide = 0;
        int narrow = 0;
        ZunCalcCharCount(text, wide, narrow);
        return static_cast<float>(20 * wide + 10 * narrow);
    };
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"一二三", 60, "一二三/"},
        {"一二三四五六七", 60, "一二三/四五六/七/"},
        {"一二三四", 50, "一二三/四/"},
        {"一二三四", 48, "一二/三四/"},
        {"一二{0xFF0000三四}五", 60, "一二|FF0000:三/FF0000:四|五/"},
        {"一二三{0xFF0000四}", 60, "一二三/FF0000:四/"},
        {"abcdefgh一二三四", 80, "abcdefgh/一二三四/"},
        {"a\nb\n\nc", 60, "a/b/c/"},
        {"一二#1#a", 60, "一二/<1>|a/"},
        {"一二", 5, "一/二/"},
        {"一二", 0, "一/二/"},
        {"\x80\x80\xE4", 5, "\x80\x80/\xE4/"},
        // Closing punctuation hangs at the end of a line, also when it opens a run.
        {"一二，三", 40, "一二，/三/"},
        {"一二」。三", 40, "一二」。/三/"},
        {"一二三?", 60, "一二三?/"},
        {"一二{0xFF0000，}三", 40, "一二|FF0000:，/三/"},
    };
    // The last character may stick out a little: 一二三 needs 60 and is accepted in 50, but not in
    // 48. A width of 5 or even 0 still puts one character on each line. An empty line between two
    // breaks is dropped.
    for (const auto& [text, width, expected] : cases) {
        std::string lines;
        for (const TextRuns& line : NtfToMulLine(ParseBraceMarkup(text, kPlain), width, 20, measure)) {
            // The slash ends a line rather than separating two, so each expected text closes with
            // one.
            lines += Spell(line) + '/';
        }
        EXPECT_EQ(lines, expected) << text << " in " << width;
    }
}

}  // namespace
