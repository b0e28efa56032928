/*
 * Checks how driver and vehicle rows with pictures are painted, and which colour a driver's dates
 * get. The picture tests store records and photos in the tables of a test archive, open a list
 * whose rows refer to them by key, and probe the rendered rows. The colour test works without
 * widgets and passes today's date in, so its results do not depend on the day it runs.
 */
#include "archive/drivers_table.h"
#include "archive/photos.h"
#include "archive/vehicles_table.h"
#include "chrome/driver_row_colors.h"
#include "chrome/kuvo_list_view.h"
#include "controls/skin_images.h"
#include "platform/rtl/date_time.h"
#include "tests/archive/archive_folder.h"
#include "tests/controls/metrics_scope.h"
#include "tests/controls/render.h"
#include <QApplication>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;

TPhotoBitmap Plain(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    TPhotoBitmap photo;
    photo.SetSize(width, height);
    // Asks for each row's start anew instead of running through the whole buffer, so the code does
    // not rely on rows following each other without a gap. A pixel takes three bytes.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = photo.Row(y) + x * 3;
            p[0] = r;
            p[1] = g;
            p[2] = b;
        }
    return photo;
}

// Allows less than 12 per channel, since a photo that was saved and scaled need not keep its exact
// colour.
bool Near(TColor a, TColor b) {
    return std::abs(GetRValue(a) - GetRValue(b)) < 12 && std::abs(GetGValue(a) - GetGValue(b)) < 12 &&
           std::abs(GetBValue(a) - GetBValue(b)) < 12;
}

// Builds a list of the given kind: 0 has plain rows, 1 looks its keys up among the drivers and 2
// among the vehicles.
struct PhotoRowsTest : test::TArchiveFolder {
    TKuvoListView* Open(std::uint8_t kind, const std::vector<std::string>& keys) {
        auto* view = new TKuvoListView(&host, kind);
        view->resize(400, 300);
        view->AddSection("Name", 200);
        view->AddSection("First", 100);
        view->SetSort(1);
        view->BeginUpdate();
        for (const std::string& key : keys) {
            TListViewItem* item = view->AddItem();
            // The key ties the row to its record; caption and texts are made up here and do not
            // come from the tables.
            item->Key = key;
            item->SetCaption("Row " + key);
            item->GetTexts().Add("x");
        }
        view->EndUpdate();
        host.resize(400, 300);
        host.show();
        view->show();
        // Lets the pending show and layout events run, so the rows have their final size before a
        // test renders them.
        QApplication::processEvents();
        return view;
    }
    test::TMetricsScope metrics{6, 10, 3};
    QWidget host;
};

TEST_F(PhotoRowsTest, DriverPhotoSitsFramedBeforeTheTexts) {
    // The record is needed as well as the photo, because a row of this kind without a record is
    // not painted.
    DriversTable->Add(std::make_unique<TDriverData>("D1"));
    ASSERT_TRUE(SavePhotoImage("D1", Plain(84, 114, 200, 40, 40)));
    TKuvoListView* view = Open(1, {"D1"});
    const QImage image = Render(*view->Rows());
    // The photo fills x 2 to 43 and y 2 to 58, which is 42 by 57, exactly half of the 84 by 114
    // that was saved. The grey frame is one pixel wide around it, from (1, 1) to (44, 59).
    EXPECT_TRUE(Near(PixelAt(image, 2, 2), RGB(200, 40, 40))) << std::hex << PixelAt(image, 2, 2);
    EXPECT_TRUE(Near(PixelAt(image, 43, 58), RGB(200, 40, 40)));
    EXPECT_EQ(PixelAt(image, 1, 1), 0x606060u);
    EXPECT_EQ(PixelAt(image, 44, 59), 0x606060u);
    // Starts right of the frame, so only the text counts as ink.
    const QRect text = test::BoundsWhere(image, test::Darkish, {46, 0, 150, 61});
    EXPECT_GE(text.left(), 55);
    EXPECT_LE(text.left(), 57);
    EXPECT_GE(text.top(), 24);
    EXPECT_LE(text.top(), 28);
}

TEST_F(PhotoRowsTest, VehicleWithoutPhotoShowsThePictureOfItsKind) {
    // Add returns access to the stored record, so the type can be set after the table has taken
    // ownership.
    VehiclesTable->Add(std::make_unique<TVehicleData>("V1"))->VehicleType = 3;
    TKuvoListView* view = Open(2, {"V1"});
    const QImage image = Render(*view->Rows());
    const QImage& coach = VehiclePlaceholder(3).Image();
    int differing = 0;
    // Compares pixel by pixel and without tolerance: the placeholder is drawn unscaled, one pixel
    // in from the row's corner.
    for (int y = 0; y < coach.height(); ++y)
        for (int x = 0; x < coach.width(); ++x)
            differing += PixelAt(image, x + 1, y + 1) != FromQRgb(coach.pixel(x, y));
    EXPECT_EQ(differing, 0);
    const QRect text = test::BoundsWhere(image, test::Darkish, {81, 0, 119, 61});
    EXPECT_GE(text.left(), 89);
    EXPECT_LE(text.left(), 91);
}

TEST_F(PhotoRowsTest, ARowWhoseKeyNamesNoRecordStaysUnpainted) {
    TKuvoListView* view = Open(1, {"NOBODY"});
    // Even the selection must leave the row white.
    view->SetItemIndex(0);
    const QImage image = Render(*view->Rows());
    EXPECT_TRUE(test::BoundsOfOther(image, clWhite, image.rect()).isEmpty());
}

TEST_F(PhotoRowsTest, WithoutPicturesPhotoRowsDrawLikeAPlainList) {
    DriversTable->Add(std::make_unique<TDriverData>("D1"));
    // D2 has no record, yet with the pictures switched off it must be drawn like D1.
    TKuvoListView* photos = Open(1, {"D1", "D2"});
    photos->SetShowPictures(false);
    TKuvoListView* plain = Open(0, {"D1", "D2"});
    // Both lists select the same row, so the comparison covers the selection's painting too.
    photos->SetItemIndex(1);
    plain->SetItemIndex(1);
    // Two rows of 17 pixels, the height of plain rows, where a row with pictures takes about 60.
    EXPECT_EQ(photos->Rows()->height(), 34);
    EXPECT_EQ(Render(*photos->Rows()), Render(*plain->Rows()));
}

TEST(DriverRowColors, AnniversariesExpiryAndLicenceChecks) {
    const double today = EncodeDate(2024, 6, 15);
    // Dates are doubles that count days, so the whole part is the day number that the licence
    // checks use.
    const int day = int(today);
    TDriverData driver("D");
    driver.SetEntryDate(EncodeDate(2010, 6, 15));
    driver.SetBirthDate(EncodeDate(1980, 6, 14));
    driver.SetLicenceExpiry(today - 1);
    // The entry date falls on the same day and month as today and turns green. The birthday was
    // yesterday and stays black, and a licence that expired yesterday is red.
    EXPECT_EQ(DriverColumnColor(driver, DriverEntryDateColumn, today, 180, 30), 0x008000u);
    EXPECT_EQ(DriverColumnColor(driver, DriverBirthDateColumn, today, 180, 30), clBlack);
    EXPECT_EQ(DriverColumnColor(driver, DriverLicenceExpiryColumn, today, 180, 30), 0x0000FFu);
    struct Case {
        // With an interval of 180 days and a warning time of 30, a check 181 days old is overdue
        // and red. At 180 and 160 days, 0 and 20 days remain, which gives the warning colour. At
        // 150 days exactly 30 remain, and that is still black.
        int daysAgo;
        TColor color;
    } cases[] = {{181, 0x0000FF}, {180, 0x00BFFF}, {160, 0x00BFFF}, {150, clBlack}, {100, clBlack}};
    for (const Case& c : cases) {
        driver.LicenceChecks = {day - c.daysAgo};
        EXPECT_EQ(DriverColumnColor(driver, DriverLicenceCheckColumn, today, 180, 30), c.color) << c.daysAgo;
    }
    // A driver with no recorded check gets no warning.
    driver.LicenceChecks.clear();
    EXPECT_EQ(DriverColumnColor(driver, DriverLicenceCheckColumn, today, 180, 30), clBlack);
}

} // namespace
} // namespace qelm
