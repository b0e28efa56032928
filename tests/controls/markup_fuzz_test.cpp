/*
 * Drives two markup label classes with generated captions, looking for input that makes parsing or
 * layout crash or never finish. Each round sets sizing options, then the caption, then asks for
 * the placed texts, under fixed character metrics. Of the results, just the vertical order of each
 * rectangle is asserted.
 */
#include "controls/jaqo_label.h"
#include "controls/xelt_x_label.h"
#include "metrics_scope.h"
#include <gtest/gtest.h>
#include <random>

namespace qelm {
namespace {

// Captions made of tag fragments, entities, blanks and multi-byte characters.
QString RandomCaption(std::mt19937& random) {
    static const char* const pieces[] = {
        "<",  ">",   "</",   "<<",  "b",   "c:",   "fc:",   "bc:",       "fs:",   "t:", "tf:",
        "a:", "a",   "br",   "dsp", "$",   "FF",   "12345", "999999999", "clred", "cl", "&",
        ";",  "amp", "&lt;", " ",   "\t",  "\n",   "\r",    "x",         "Ž",     "€",  "漢",
        "/",  ":",   "0",    "<t>", "<a>", "</a>", "<br>",  "&;",        "&&",
    };
    std::uniform_int_distribution<int> count(0, 24), pick(0, int(std::size(pieces)) - 1);
    QString caption;
    // A count of 0 is possible, so empty captions take part too.
    for (int n = count(random); n > 0; --n)
        caption += QString::fromUtf8(pieces[pick(random)]);
    return caption;
}

TEST(MarkupLabels, RandomCaptionsNeitherCrashNorHang) {
    test::TMetricsScope metrics(7, 10, 3);
    QWidget parent;
    TJaqoLabel jaqo(&parent);
    TXeltXLabel hint(&parent);
    // The constant seed repeats the same captions on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(20261217);
    for (int i = 0; i < 3000; ++i) {
        const QString caption = RandomCaption(random);
        // The divisors 2, 3, 5 and 7 share no factor, so each combination of options and widths 0
        // to 60 turns up within 210 rounds.
        jaqo.SetAutoSizeWidth(i % 3 != 0);
        jaqo.SetMaxWidth(i % 5 == 0 ? 4 : 0);
        jaqo.SetCompressSpaces(i % 2 == 0);
        jaqo.resize(i % 7 * 10, 13);
        jaqo.SetCaption(caption);
        for (const TPlacedText& p : jaqo.PlacedTexts())
            ASSERT_LE(p.Rect.Top, p.Rect.Bottom) << caption.toStdString();
        hint.SetAutoSizeWidth(i % 2 == 0);
        hint.resize(i % 7 * 10, 13);
        hint.SetCaption(caption);
        hint.PlacedTexts();
    }
    // C3 needs a continuation byte but 28 is none, and the final sequence stops one byte short.
    jaqo.SetCaptionUTF8("\xC3\x28<b>\xE2\x82");
    EXPECT_EQ(jaqo.Caption(), "invalid UTF8");
}

} // namespace
} // namespace qelm
