/*
 * Tests text measuring, the tinting and rebuilding of the activity icons, and the opening of help
 * pages. The text metrics and activity colours are shared by the whole process, so a test that
 * changes them puts them back before it ends. The help test needs neither browser nor user:
 * UrlRecorder catches the file URLs, and ShowTopicNoting reads and closes the message box from a
 * timer.
 */
#include "controls/zeq_label.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/text_measure.h"
#include "platform/ui/text_metrics.h"
#include "startup/look_values.h"
#include "tests/support/temp_dir.h"
#include "ui/activity_symbols.h"
#include "ui/xelt_help.h"
#include "ui/xelt_message.h"
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace qelm {
namespace {

TEST(TextMeasure, MeasuresLinesWithoutWrapping) {
    // Fixed metrics make the sizes exact: 6 pixels a character and 10 + 3 = 13 a line. Two lines
    // give 26, and their width is that of the longer one, 3 * 6 = 18.
    TFixedTextMetrics fixed(6, 10, 3);
    SetTextMetrics(&fixed);
    TBitmap b(1, 1);
    EXPECT_EQ(DrawTextWidth(b.Canvas(), "abc def"), 42);
    EXPECT_EQ(DrawTextHeight(b.Canvas(), "abc def"), 13);
    EXPECT_EQ(DrawTextWidth(b.Canvas(), "a\nbbb"), 18);
    EXPECT_EQ(DrawTextHeight(b.Canvas(), "a\nbbb"), 26);
    EXPECT_EQ(DrawTextWidth(b.Canvas(), "a&b"), 18); // no access-key prefix
    // The metrics object is local, so the pointer to it has to be dropped before the test returns.
    SetTextMetrics(nullptr);
}

TEST(ActivitySymbols, TintMaskScalesTheColourByTheGrey) {
    TBitmap b(4, 1);
    // One grey value per pixel; each channel becomes channel * grey / 255 with the fraction cut,
    // so 64 turns 200, 100, 50 into 50, 25, 12.
    const std::vector<std::uint8_t> mask{0, 255, 128, 64};
    TintMask(b, mask, RGB(200, 100, 50));
    EXPECT_EQ(b.Pixel(0, 0), clBlack);
    EXPECT_EQ(b.Pixel(1, 0), RGB(200, 100, 50));
    EXPECT_EQ(b.Pixel(2, 0), RGB(200 * 128 / 255, 100 * 128 / 255, 50 * 128 / 255));
    EXPECT_EQ(b.Pixel(3, 0), RGB(50, 25, 12));
}

TEST(ActivitySymbols, IconsTakeTheCurrentActivityColours) {
    EXPECT_EQ(ActivitySymbols()[0].Width(), 15);
    EXPECT_EQ(ActivitySymbols()[6].Width(), 40);
    ASSERT_EQ(ActivityImages().Count(), 6);
    ASSERT_EQ(ActivityImagesLarge().Count(), 6);
    // The corner of every grey picture is white: it shows the activity colour.
    EXPECT_EQ(FromQRgb(ActivityImages().Image(asDriving).pixel(0, 0)), DriveColor);
    TColor saved = DriveColor;
    DriveColor = 0x123456;
    BuildActivityIcons();
    EXPECT_EQ(FromQRgb(ActivityImagesLarge().Image(asDriving).pixel(0, 0)), 0x123456u);
    EXPECT_EQ(FromQRgb(ActivityImages().Image(asBreak).pixel(0, 0)), BreakColor);
    // The pictures are built again after the colour is restored, or later tests would find them in
    // the test colour.
    DriveColor = saved;
    BuildActivityIcons();
}

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Qt finds the slot by this string, so the name must match the slot Open below.
    UrlRecorder() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> Opened;
public Q_SLOTS:
    void Open(const QUrl& url) { Opened << url; }
};

// Runs ShowTopic and notes the text of the box it shows, if any.
bool ShowTopicNoting(const TXeltHelp& help, const std::string& page, std::string& shown) {
    shown.clear();
    // Queued before the call because a box holds up ShowTopic until it closes; the timer then
    // fires in the box's own event loop.
    QTimer::singleShot(0, [&] {
        if (MsgBox.Form) {
            shown = MsgBox.Form->Labels[0]->Caption();
            MsgBox.CloseCurrent();
        }
    });
    bool result = help.ShowTopic(nullptr, page);
    // If no box came up, the timer may still be pending. It has to fire here, while the locals it
    // refers to exist.
    QCoreApplication::processEvents();
    return result;
}

TEST(Help, OpensPagesOfTheLanguageFolderOrSaysWhy) {
    UrlRecorder recorder;
    test::TTempDir dir;
    TXeltHelp help(dir.Path().string() + "/");
    EXPECT_EQ(help.HelpFolder(), dir.Path().string() + "/zeq_eng/");
    EXPECT_EQ(help.PagePath("36_driver_loglist.htm"), help.HelpFolder() + "36_driver_loglist.htm");
    EXPECT_EQ(help.PagePath(""), help.HelpFolder() + "index.htm");
    // Only the last part of the path is kept, and the missing ending is added, so the page stays
    // inside the help folder.
    EXPECT_EQ(help.PagePath("../../etc/passwd"), help.HelpFolder() + "passwd.htm");

    // The language folder does not exist yet. That gives another message than a page missing from
    // an existing folder, and a true result instead of false.
    std::string shown;
    EXPECT_TRUE(ShowTopicNoting(help, "36_driver_loglist.htm", shown));
    EXPECT_EQ(shown, "The help file will be available in the next version of the software.");

    std::filesystem::create_directories(help.HelpFolder());
    std::ofstream(help.PagePath("36_driver_loglist.htm")) << "<html></html>";
    EXPECT_TRUE(ShowTopicNoting(help, "36_driver_loglist.htm", shown));
    EXPECT_EQ(shown, "");
    ASSERT_EQ(recorder.Opened.size(), 1);
    EXPECT_TRUE(recorder.Opened[0].toLocalFile().endsWith("zeq_eng/36_driver_loglist.htm"));

    EXPECT_FALSE(ShowTopicNoting(help, "99_missing.htm", shown));
    EXPECT_EQ(shown, "The helpfile could not be found.");
}

} // namespace
} // namespace qelm

#include "helpers_test.moc"
