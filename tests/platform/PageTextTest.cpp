/*
 * Checks that PageText turns HTML into paragraphs of visible text, marking the heading, skipping
 * scripts and comments, and decoding entities only once.
 */
#include "host/desktop/bridge/PageText.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(PageText, KeepsWhatAReaderWouldSee) {
    EXPECT_THAT(PageText("<!DOCTYPE html><head><title>no</title><script>if (a < b) x('<p>');</SCRIPT></head>"
                         "<H1 class='t'>标题</H1><!-- a > b --><p>one\n  <b>two</b><br/>&lt;3 &amp;lt;</p><p>cut <a"),
                ElementsAre(Paragraph{"标题", true}, Paragraph{"one two"}, Paragraph{"<3 &lt;"}, Paragraph{"cut"}));
}
