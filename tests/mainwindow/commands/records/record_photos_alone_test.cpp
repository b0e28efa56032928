// The records' photos over a scripted window: the caption bars, the notebook and the master-data list
// made here, the photos in a sandboxed data folder; no main window.
#include "archive/photo_bitmap.h"
#include "archive/photos.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "mainwindow/commands/records/photo_panel.h"
#include "mainwindow/commands/records/record_photos.h"
#include "platform/ui/image.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/mainwindow/common/shown_box.h"
#include "tests/support/config_sandbox.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace qelm {
namespace {

constexpr const char* DriverKey = "013_DF000001234560";
constexpr const char* VehicleKey = "13_HH-AB 1";

TPhotoBitmap Photo(int width, int height) {
    TPhotoBitmap bitmap;
    bitmap.SetSize(width, height);
    std::fill(bitmap.Pixels.begin(), bitmap.Pixels.end(), std::uint8_t(90));
    return bitmap;
}

// Takes the mailto: URLs the desktop is asked to open, noting whether the wait cursor showed.
class TMailtoHandler : public QObject {
    Q_OBJECT
public:
    TMailtoHandler() { QDesktopServices::setUrlHandler("mailto", this, "Open"); }
    ~TMailtoHandler() override { QDesktopServices::unsetUrlHandler("mailto"); }

    std::vector<std::string> Opened;
    bool Waiting = false;
    // Runs as the desktop opens a URL, before it returns.
    std::function<void()> WhileOpening;

public Q_SLOTS:
    void Open(const QUrl& url) {
        Opened.push_back(url.toString().toStdString());
        Waiting = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        if (WhileOpening)
            WhileOpening();
    }
};

// A window of 1000 x 700 with the notebook 40 pixels down; the driver details start 200 pixels
// across it, the vehicle details 500, each bar in a caption panel of its details.
class RecordPhotosAlone : public test::TConfigSandbox, private TRecordPhotosUi {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = (FRoot.Path() / "archive").string() + "/";
        FWindow.resize(1000, 700);
        FNotebook->setGeometry(0, 40, 1000, 660);
        FDriverBar->OnPhotoLeave = [this] { ++FBarLeaves; };
        FPhotos = std::make_unique<TRecordPhotos>(
            static_cast<TRecordPhotosUi&>(*this),
            TRecordPhotoViews{FDriverBar, FVehicleBar, FNotebook, FMasterData});
    }
    void TearDown() override {
        FPhotos.reset();
        Settings.reset();
        TConfigSandbox::TearDown();
    }

    QWidget* Owner() override { return &FWindow; }
    int MainPage() override { return FPage; }
    std::string ShownListKey(bool drivers) override {
        FAskedKeys.push_back(drivers ? "drivers" : "vehicles");
        return drivers ? FDriverKey : FVehicleKey;
    }

    TDetailsCaptionBar* BarIn(int left, TDetailsCaptionBar* bar) {
        auto* details = new QWidget(FNotebook);
        details->setGeometry(left, 30, 400, 600);
        bar->setParent(new QWidget(details));
        return bar;
    }
    bool PanelShown() const { return FPhotos->Panel()->isVisibleTo(&FWindow); }

    QWidget FWindow;
    QWidget* FNotebook = new QWidget(&FWindow);
    TDetailsCaptionBar* FDriverBar = BarIn(200, new TDriverDetailsCaptionBar(nullptr));
    TDetailsCaptionBar* FVehicleBar = BarIn(500, new TVehicleDetailsCaptionBar(nullptr));
    TXeltMasterDataList* FMasterData = new TXeltMasterDataList(&FWindow);
    std::unique_ptr<TRecordPhotos> FPhotos;
    int FPage = 0;
    std::string FDriverKey = DriverKey, FVehicleKey = VehicleKey;
    std::vector<std::string> FAskedKeys;
    int FBarLeaves = 0;
};

// The photo of the page's shown record lies 4 pixels inside the top of the notebook and the left of
// that record's details, framed by a pixel; no record, no photo or a page without photos show none.
TEST_F(RecordPhotosAlone, TheEnlargedPhotoIsTheShownRecordsOverItsDetails) {
    ASSERT_TRUE(SavePhotoImage(DriverKey, Photo(300, 400)));
    ASSERT_TRUE(SavePhotoImage(VehicleKey, Photo(120, 90)));
    struct TCase {
        int Page;
        std::string DriverKey, VehicleKey;
        std::vector<std::string> Asked;
        QRect Shown; // empty: hidden
    } cases[] = {
        {0, DriverKey, VehicleKey, {"drivers"}, {204, 44, 302, 402}},
        {1, DriverKey, VehicleKey, {"vehicles"}, {504, 44, 122, 92}},
        {0, "", VehicleKey, {"drivers"}, {}},
        {0, "013_NO_PHOTO", VehicleKey, {"drivers"}, {}},
        {2, DriverKey, VehicleKey, {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Page << " " << c.DriverKey);
        FPhotos->HideEnlargedPhoto();
        FPage = c.Page;
        FDriverKey = c.DriverKey;
        FVehicleKey = c.VehicleKey;
        FAskedKeys.clear();
        FPhotos->ShowEnlargedPhoto();
        EXPECT_EQ(FAskedKeys, c.Asked);
        EXPECT_EQ(PanelShown(), !c.Shown.isEmpty());
        if (!c.Shown.isEmpty()) {
            EXPECT_EQ(FPhotos->Panel()->geometry(), c.Shown);
            EXPECT_EQ(FPhotos->Panel()->FotoImage->geometry(),
                      QRect(1, 1, c.Shown.width() - 2, c.Shown.height() - 2));
        }
    }
}

// Leaving the panel hides it; leaving a bar's own photo hides it unless the pointer went onto the
// panel, and the bar's earlier leave handler still runs.
TEST_F(RecordPhotosAlone, LeavingThePanelOrABarsPhotoHidesTheEnlargedPhoto) {
    ASSERT_TRUE(SavePhotoImage(DriverKey, Photo(300, 400)));
    FWindow.show();
    FPhotos->ShowEnlargedPhoto();
    ASSERT_TRUE(PanelShown());
    FPhotos->Panel()->OnMouseLeave();
    EXPECT_FALSE(PanelShown());

    struct TCase {
        TDetailsCaptionBar* Bar;
        bool OverPanel;
        int BarLeaves;
    } cases[] = {{FDriverBar, true, 1}, {FDriverBar, false, 1}, {FVehicleBar, false, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Bar == FDriverBar ? "driver" : "vehicle") << c.OverPanel);
        FBarLeaves = 0;
        FPhotos->ShowEnlargedPhoto();
        QCursor::setPos(c.OverPanel ? FPhotos->Panel()->mapToGlobal(QPoint(50, 50))
                                    : FWindow.mapToGlobal(QPoint(10, 10)));
        c.Bar->OnPhotoLeave();
        EXPECT_EQ(PanelShown(), c.OverPanel);
        EXPECT_EQ(FBarLeaves, c.BarLeaves);
    }
}

TEST_F(RecordPhotosAlone, TheListPhotoIsSizedToTheRecordsPhotoOrEmptied) {
    ASSERT_TRUE(SavePhotoImage(DriverKey, Photo(30, 40)));
    TImage image(&FWindow);
    image.resize(5, 5);
    TRecordPhotos::LoadPhoto(&image, DriverKey);
    EXPECT_EQ(image.Picture().size(), QSize(30, 40));
    EXPECT_EQ(image.size(), QSize(30, 40));
    TRecordPhotos::LoadPhoto(&image, "013_NO_PHOTO");
    EXPECT_TRUE(image.Picture().isNull());
}

// The master data's address opens only as a plain mailto: URL, with the wait cursor while it opens;
// a second click meanwhile opens nothing, and anything that would add a header or a recipient is
// refused with the error box.
TEST_F(RecordPhotosAlone, TheMailLinkOpensOnlyAPlainAddressOnceAtATime) {
    ASSERT_TRUE(FMasterData->OnEmailClick);
    struct TCase {
        std::string Address;
        std::vector<std::string> Opened;
    } cases[] = {
        {"anna@example.org", {"mailto:anna@example.org"}},
        {" anna@example.org ", {"mailto:anna@example.org"}},
        {"a@b.example?cc=x", {}},
        {"a@b.example&bcc=x", {}},
        {"a@b.example, c@d.example", {}},
        {"a@b.example\r\nBcc: c@d.example", {}},
        {"", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Address);
        TMailtoHandler handler;
        int clicks = 0;
        handler.WhileOpening = [&] {
            if (clicks++ == 0)
                FMasterData->OnEmailClick(c.Address);
        };
        const std::string error = test::ShownBoxText([&] { FMasterData->OnEmailClick(c.Address); });
        EXPECT_EQ(handler.Opened, c.Opened);
        EXPECT_EQ(handler.Waiting, !c.Opened.empty());
        EXPECT_EQ(error, c.Opened.empty() ? LangText(1406) : "");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace
} // namespace qelm

#include "record_photos_alone_test.moc"
