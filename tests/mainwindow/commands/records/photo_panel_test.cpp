/*
 * Runs the main window over a small generated archive and checks driver photos, the master data
 * groups, the driver splitters and the mail link. The PhotoPanel fixture writes the archive, takes
 * the form, quiets the start-up work and ticks the loop; the tests then select drivers by key,
 * because the photo follows the selected row. Photo files are put in place before their driver is
 * selected. The mail test diverts mailto links to a local QObject, so no mail program starts.
 */
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/photo_codecs.h"
#include "archive/photos.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/xelt_master_data_list.h"
#include "controls/zeq_label.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/commands/records/photo_panel.h"
#include "mainwindow/loop/main_loop.h"
#include "platform/ui/image.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TPhotoBitmap Filled(int width, int height, std::uint8_t level) {
    TPhotoBitmap bitmap;
    bitmap.SetSize(width, height);
    std::fill(bitmap.Pixels.begin(), bitmap.Pixels.end(), level);
    return bitmap;
}

// A 24-bit bottom-up bitmap file, as older photos were stored.
std::string BitmapBytes(int width, int height) {
    // Bitmap rows are padded to a multiple of four bytes: width 30 gives 90 bytes, and (90 + 3) /
    // 4 * 4 makes 92. With height 40 the whole file is 54 + 92 * 40 = 3734 bytes.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string bytes(54 + stride * height, '\x80');
    // Writes the lowest byte first, as the format wants, whatever the byte order of the machine:
    // 3734 (0x0E96) becomes 96 0E 00 00.
    auto put = [&](int at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, std::uint32_t(bytes.size()), 4);
    put(6, 0, 4);
    // The pixels start behind the 14-byte file header and the 40-byte info header.
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    // A positive height marks the rows as stored from the bottom up.
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(30, 0, 4);
    put(34, 0, 4);
    // The string began as 0x80 throughout, so the rest of the header must be zeroed here; the
    // pixels keep 0x80, a mid grey.
    std::fill(bytes.begin() + 38, bytes.begin() + 54, '\0');
    return bytes;
}

class PhotoPanel : public test::TMainFormSandbox {
protected:
    // Writes the archive before taking the form, so that the ticks below find its records to load.
    THobixMainForm_2934& Loaded() {
        test::WriteListArchive(2, 6, 3);
        THobixMainForm_2934& form = Form();
        form.resize(1200, 800);
        TMainLoopState& state = form.Loop().StateForTests();
        // The pending start-up steps and the import countdowns are switched off before the first
        // tick, so that the ticks do not run into them.
        state.FirstRunConfigPending = state.FirstBranchPending = state.SmartCardCheckPending = false;
        state.ImportFolder1Countdown = state.ImportFolder2Countdown = state.RemoteFolderImportCountdown = -1;
        for (int tick = 0; tick < 3; ++tick)
            form.Loop().Tick();
        return form;
    }
    // Goes by key and not by row number, so a test does not depend on the sort order. A key that
    // is not listed leaves the selection as it was.
    void Select(const std::string& key) {
        TKuvoListView* list = test::ListView(Form(), "FActiveDriverListView");
        for (int i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItem(i)->Key == key)
                list->SetItemIndex(i);
    }
    // Does not check n; the caller makes sure that the list has more than n rows.
    std::string ActiveDriverKey(int n) {
        TKuvoListView* list = test::ListView(Form(), "FActiveDriverListView");
        return list->GetItem(n)->Key;
    }
};

TEST_F(PhotoPanel, ListPhotoAndEnlargedPhotoFollowTheRecordsFiles) {
    THobixMainForm_2934& form = Loaded();
    ASSERT_GE(test::ListView(form, "FActiveDriverListView")->GetItemCount(), 3);
    const std::string withJpeg = ActiveDriverKey(0), withBitmap = ActiveDriverKey(1),
                      without = ActiveDriverKey(2);
    ASSERT_TRUE(SavePhotoImage(withJpeg, Filled(300, 400, 90)));
    SavePhotoImage(without, TPhotoBitmap());
    const std::string bitmapFile = Settings->ImagesPath() + PhotoFileName(withBitmap) + ".bmp";
    // With the JPEG gone, the bitmap is the one picture this driver can show.
    std::filesystem::remove(Settings->ImagesPath() + PhotoFileName(withBitmap) + ".jpg");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the driver is selected.
    std::ofstream(bitmapFile, std::ios::binary) << BitmapBytes(30, 40);

    struct TCase {
        std::string Key;
        QSize Photo; // empty: no picture
    };
    // A default QSize is -1 by -1, which isEmpty() reports as empty; that marks the driver without
    // a photo.
    const TCase cases[] = {{withJpeg, {300, 400}}, {withBitmap, {30, 40}}, {without, {}}};
    TImage* listPhoto = form.DriverMasterDataList()->Photo();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        Select(c.Key);
        QApplication::processEvents();
        // Hiding first keeps a panel left open by the previous case from passing for this one's,
        // which matters most for the driver without a picture.
        form.HideEnlargedPhoto();
        form.ShowEnlargedPhoto();
        if (c.Photo.isEmpty()) {
            EXPECT_TRUE(listPhoto->Picture().isNull());
            EXPECT_FALSE(form.Photos().Panel()->isVisibleTo(&form));
            continue;
        }
        EXPECT_EQ(listPhoto->Picture().size(), c.Photo);
        EXPECT_EQ(listPhoto->size(), c.Photo);
        ASSERT_TRUE(form.Photos().Panel()->isVisibleTo(&form));
        // The panel has a frame one pixel wide on each side, so 30 x 40 gives 32 x 42 and the
        // image sits at (1, 1).
        EXPECT_EQ(form.Photos().Panel()->size(), c.Photo + QSize(2, 2));
        EXPECT_EQ(form.Photos().Panel()->FotoImage->pos(), QPoint(1, 1));
    }
}

TEST_F(PhotoPanel, EnlargedPhotoLiesOverTheDetailsAndHidesOnPageChangeAndLeave) {
    THobixMainForm_2934& form = Loaded();
    const std::string key = ActiveDriverKey(0);
    ASSERT_TRUE(SavePhotoImage(key, Filled(300, 400, 90)));
    Select(key);
    form.ShowEnlargedPhoto();
    ASSERT_TRUE(form.Photos().Panel()->isVisibleTo(&form));
    QWidget* bar = form.findChild<QWidget*>("FDriverCaptionBar");
    QWidget* details = bar->parentWidget()->parentWidget();
    auto* mainNotebook = form.findChild<TZeqNotebook*>("_MainNotebook");
    ASSERT_NE(mainNotebook, nullptr);
    // The panel takes its left edge from the details area and its top from the notebook, both
    // mapped to form coordinates and moved in by 4. isVisibleTo() is used around here because it
    // does not need the form itself to be on screen.
    EXPECT_EQ(form.Photos().Panel()->pos(), QPoint(details->mapTo(&form, QPoint(0, 0)).x() + 4,
                                                   mainNotebook->mapTo(&form, QPoint(0, 0)).y() + 4));
    EXPECT_EQ(form.Photos().Panel()->size(), QSize(302, 402));

    form.Photos().Panel()->OnMouseLeave();
    EXPECT_FALSE(form.Photos().Panel()->isVisibleTo(&form));

    // The panel is opened again before each way of hiding it, so that each check proves its own
    // trigger.
    form.ShowEnlargedPhoto();
    static_cast<TDetailsCaptionBar*>(bar)->OnPhotoLeave(); // the pointer is not on the panel
    EXPECT_FALSE(form.Photos().Panel()->isVisibleTo(&form));

    form.ShowEnlargedPhoto();
    mainNotebook->SetPageIndex(2);
    EXPECT_FALSE(form.Photos().Panel()->isVisibleTo(&form));
    form.ShowEnlargedPhoto(); // the branch page shows none
    EXPECT_FALSE(form.Photos().Panel()->isVisibleTo(&form));
}

TEST_F(PhotoPanel, ExpandAndCollapseEntriesOpenAndCloseEveryGroup) {
    THobixMainForm_2934& form = Loaded();
    Select(ActiveDriverKey(0));
    struct TCase {
        const char* Prefix;
        TXeltMasterDataList* List;
    };
    const TCase cases[] = {{"FDrvOv", form.DriverMasterDataList()}, {"FVehOv", form.VehicleMasterDataList()}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Prefix);
        form.Entry(std::string(c.Prefix) + "CollapseEntry")->OnClick(nullptr);
        // GroupStates() is read after SaveGroupStates() on both sides, so that the string reflects
        // the click just made.
        c.List->SaveGroupStates();
        const std::string collapsed = c.List->GroupStates();
        form.Entry(std::string(c.Prefix) + "ExpandEntry")->OnClick(nullptr);
        c.List->SaveGroupStates();
        const std::string expanded = c.List->GroupStates();
        if (c.List == form.VehicleMasterDataList() && expanded.empty())
            continue; // no vehicle shown: nothing to read back
        ASSERT_FALSE(expanded.empty());
        // The string has one character per group, '+' for closed and '-' for open; three open
        // groups read "---".
        EXPECT_EQ(collapsed, std::string(collapsed.size(), '+'));
        EXPECT_EQ(expanded, std::string(expanded.size(), '-'));
    }
}

TEST_F(PhotoPanel, DriverSplittersStopAt250) {
    THobixMainForm_2934& form = Loaded();
    for (const char* name :
         {"DriverActivitiesSplitter", "DriverDetailsShiftsSplitter", "RemTimesActivitiesSplitter"}) {
        SCOPED_TRACE(name);
        auto* splitter = form.findChild<TZeqSplitter*>(name);
        ASSERT_NE(splitter, nullptr);
        ASSERT_TRUE(splitter->OnCanResize);
        // A wish for 400 is cut to 250, while 180 lies under the limit and passes unchanged.
        for (const auto& [asked, given] : {std::pair{400, 250}, std::pair{180, 180}}) {
            int size = asked;
            // Starts as false, so the handler has to grant the resize itself.
            bool accept = false;
            splitter->OnCanResize(splitter, size, accept);
            EXPECT_EQ(size, given);
            EXPECT_TRUE(accept);
        }
    }
}

// Stands in for the mail program. QDesktopServices calls Open by its name through the meta-object,
// so it must stay a slot of a Q_OBJECT class, and the moc file is included at the end.
class TMailCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<std::string> Opened;
    std::function<void()> During;
public Q_SLOTS:
    void Open(const QUrl& url) {
        Opened.push_back(url.toString().toStdString());
        // Runs while the link is still being opened, which lets a test click again in the middle
        // of it.
        if (During)
            During();
    }
};

TEST_F(PhotoPanel, DriverMailLinkOpensOnlyAnAddressOnceAtATime) {
    THobixMainForm_2934& form = Loaded();
    ASSERT_TRUE(form.DriverMasterDataList()->OnEmailClick);
    TMailCatcher catcher;
    QDesktopServices::setUrlHandler("mailto", &catcher, "Open");
    // The second click comes from inside the first. If it were let through, Open would call itself
    // without end; it must be dropped, leaving one entry in Opened.
    catcher.During = [&] { form.DriverMasterDataList()->OnEmailClick("anna@example.org"); };
    form.DriverMasterDataList()->OnEmailClick("anna@example.org");
    catcher.During = nullptr;
    std::string shown;
    // Queued before the click, because the message box may hold up the call until it is closed;
    // the timer then reads its first label and closes it.
    QTimer::singleShot(0, [&] {
        if (MsgBox.Form) {
            shown = MsgBox.Form->Labels[0]->Caption();
            MsgBox.CloseCurrent();
        }
    });
    form.DriverMasterDataList()->OnEmailClick("a@b.example?cc=x");
    // The catcher is a local object, so the handler is removed before it goes out of scope.
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_EQ(catcher.Opened, std::vector<std::string>{"mailto:anna@example.org"});
    EXPECT_EQ(shown, LangText(1406));
    // Null means that no override cursor is left on the application's stack.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace qelm

#include "photo_panel_test.moc"
