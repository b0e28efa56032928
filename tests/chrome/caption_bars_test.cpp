/*
 * Checks the wording and colours of the deadline texts, then the detail bars for driver, vehicle
 * and branch, painted into images with a fixed character width and demo data. Painting also does
 * the layout: AreaRect and TracedParts tell what the last Render drew. The tests therefore render
 * after each change of record, width or branches before they look up an area. Clicks in an area
 * run the bar's callbacks, whose calls are recorded and compared.
 */
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/caption_deadlines.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "controls/skin_colors.h"
#include "controls/skin_images.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/text_metrics.h"
#include "tests/controls/render.h"
#include "tests/showcase/demo_archive.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using showcase::TDemoArchive;
using test::Click;
using test::PixelAt;
using test::Render;
using test::SendMouse;
using D = TDriverDetailsCaptionBar;

constexpr TColor Red = DeadlineDueColor, Orange = DeadlineSoonColor;
// The day number that counts as today, fixed so that the results do not depend on the clock.
const int T = 46000;

TEST(CaptionDeadlines, LicenceCheckAgainstTheIntervalAndMargin) {
    struct {
        int lastCheck;
        TDeadlineText expected;
    } cases[] = {
        {0, {"No", Red}},
        {T - 181, {"181 days ago", Red}},
        {T - 180, {"180 days ago", Orange}},
        {T - 175, {"175 days ago", Orange}},
        {T - 150, {"150 days ago", clBlack}},
        {T - 100, {"100 days ago", clBlack}},
        {T - 1, {"yesterday", clBlack}},
        {T, {"today", clBlack}},
        {T + 3, {CaptionDate(T + 3), clBlack}},
    };
    // With an interval of 180 days and a margin of 30, a check 180 days old is still orange and
    // one of 181 days is red, while 150 days, exactly 180 - 30, is still black. A last check of 0
    // means there was none, and a date in the future is shown as a date.
    for (const auto& c : cases)
        EXPECT_EQ(LicenceCheckText(c.lastCheck, T, 180, 30), c.expected) << c.lastCheck;
    // Here 25 days lie within the interval of 30 but beyond 30 - 7 = 23, so the margin given is
    // what counts.
    EXPECT_EQ(LicenceCheckText(T - 25, T, 30, 7).Color, Orange);
}

TEST(CaptionDeadlines, ExpiriesAndCertificates) {
    // The rules differ at their edges: a licence is red on its last day and orange up to 30 days
    // ahead, a certificate is orange on its last day and already black at 30. A date of 0 is
    // alarming for the licence alone.
    EXPECT_EQ(LicenceExpiryText(0, T), (TDeadlineText{"Unknown", Red}));
    EXPECT_EQ(LicenceExpiryText(T, T).Color, Red);
    EXPECT_EQ(LicenceExpiryText(T + 30, T).Color, Orange);
    EXPECT_EQ(LicenceExpiryText(T + 31, T), (TDeadlineText{CaptionDate(T + 31), clBlack}));
    EXPECT_EQ(CertificateText(0, T), (TDeadlineText{"not present", clBlack}));
    EXPECT_EQ(CertificateText(T - 1, T), (TDeadlineText{"expired (" + CaptionDate(T - 1) + ")", Red}));
    EXPECT_EQ(CertificateText(T, T).Color, Orange);
    EXPECT_EQ(CertificateText(T + 10, T), (TDeadlineText{"Valid to " + CaptionDate(T + 10), Orange}));
    EXPECT_EQ(CertificateText(T + 30, T).Color, clBlack);
    EXPECT_EQ(DueDateText(0, T), (TDeadlineText{"Unknown", clBlack}));
    EXPECT_EQ(DueDateText(T - 1, T).Color, Red);
    EXPECT_EQ(DueDateText(T + 1, T).Color, clBlack);
    EXPECT_EQ(CaptionDate(EncodeDate(2024, 3, 5)), "05.03.2024");
}

// Accepts a range and not one exact colour, so that pixels blended at the edges of letters count
// as well.
bool Orangeish(TColor c) {
    return GetRValue(c) > 200 && GetGValue(c) > 100 && GetGValue(c) < 190 && GetBValue(c) < 90;
}

QPoint Centre(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Compares pixel by pixel, so the picture must be drawn unscaled and exactly at this corner.
bool SameBlock(const QImage& image, int left, int top, const TBitmap& picture) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (PixelAt(image, left + x, top + y) != picture.Pixel(x, y))
                return false;
    return true;
}

struct CaptionBarTest : testing::Test {
    void SetUp() override { SetTextMetrics(&metrics); }
    // The metrics object is a member and dies with the fixture, so the global pointer to it has to
    // be taken back here.
    void TearDown() override { SetTextMetrics(nullptr); }
    // Six pixels per character make the widths countable; the expected positions in the tests
    // below build on that.
    TFixedTextMetrics metrics{6, 10, 3};
    TDemoArchive archive;
};

struct DriverBarTest : CaptionBarTest {
    void SetUp() override {
        // GoogleTest calls just the most derived SetUp, so without this line the fixed metrics
        // would not be set.
        CaptionBarTest::SetUp();
        bar.resize(900, 66);
        bar.OnNameClick = [this](TDriverData* d) { events.push_back("name " + d->Key); };
        bar.OnPhotoEnter = [this](TDriverData*) { events.push_back("enter"); };
        bar.OnPhotoLeave = [this] { events.push_back("leave"); };
        bar.OnVehicleClick = [this](const std::string& key) { events.push_back("vehicle " + key); };
        bar.OnCompanyClick = [this](TDriverData*) { events.push_back("company"); };
    }
    TDriverDetailsCaptionBar bar{nullptr};
    std::vector<std::string> events;
};

TEST_F(DriverBarTest, WithoutDriverOnlyTheFrameAndLabelsShow) {
    const QImage image = Render(bar);
    EXPECT_EQ(PixelAt(image, 600, 5), SkinColor);
    // The coloured strip covers rows 0 to 21; row 22 is the first in the background colour.
    EXPECT_EQ(PixelAt(image, 600, 21), SkinColor);
    EXPECT_EQ(PixelAt(image, 600, 22), SkinBackColor);
    EXPECT_TRUE(SameBlock(image, 4, 4, SkinImages().DriverPlaceholder));
    EXPECT_FALSE(test::BoundsWhere(image, test::Lightish, QRect(55, 2, 120, 14)).isNull())
        << "no-driver text";
    EXPECT_FALSE(test::BoundsWhere(image, test::Darkish, QRect(50, 24, 100, 40)).isNull()) << "labels";
    // An area that was not drawn gives an empty rectangle, which other tests use as the sign that
    // something is hidden.
    EXPECT_EQ(bar.AreaRect(D::daName), TRect{});
    for (QPoint p : {QPoint(60, 8), QPoint(20, 20), Centre(bar.AreaRect(D::daFiles))}) {
        SendMouse(&bar, QEvent::MouseMove, p);
        Click(&bar, p);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(bar.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DriverBarTest, BranchShowsOnlyWithSeveralBranches) {
    bar.SetDriver(&TDemoArchive::Driver(TDemoArchive::DriverWithPhoto));
    Render(bar);
    EXPECT_GT(bar.AreaRect(D::daCompany).Width(), 0);
    // The branch follows the name after a gap of four characters of 6 pixels each, which is 24.
    EXPECT_EQ(bar.AreaRect(D::daCompany).Left, bar.AreaRect(D::daName).Right + 4 * 6);
    Click(&bar, Centre(bar.AreaRect(D::daCompany)));
    EXPECT_EQ(events, std::vector<std::string>{"company"});
    // Leaves a single branch, but the area disappears only with the next Render.
    CompanyTable->Delete(TDemoArchive::SecondBranch);
    Render(bar);
    EXPECT_EQ(bar.AreaRect(D::daCompany), TRect{});
}

TEST_F(DriverBarTest, NarrowBarOmitsTheAdrAndCpcColumn) {
    bar.SetDriver(&TDemoArchive::Driver(TDemoArchive::DriverWithPhoto));
    // Labels 90 wide, licence labels 150: the column starts at 90 + 150 + 165 + 8 + 120.
    const QRect column(533, 24, 200, 26);
    QImage image = Render(bar);
    EXPECT_FALSE(test::BoundsWhere(image, test::Darkish, column).isNull());
    // A text such as "Valid to 05.03.2024" has 19 characters and so takes 19 * 6 = 114 pixels; the
    // classes checked next start at 613 + 114 = 727.
    EXPECT_FALSE(test::BoundsWhere(image, Orangeish, QRect(613, 24, 114, 12)).isNull())
        << "ADR valid 10 more days is orange, also with classes";
    EXPECT_FALSE(test::BoundsWhere(image, test::Darkish, QRect(727, 24, 80, 12)).isNull()) << "the classes";
    // Leaves 700 - 533 = 167 pixels for the column, which is then dropped whole and not cut off.
    bar.resize(700, 66);
    image = Render(bar);
    EXPECT_TRUE(test::BoundsWhere(image, test::Darkish, QRect(533, 24, 167, 26)).isNull());
}

TEST_F(DriverBarTest, LastVehiclesNewestFirstAndOnlyTheDrawnOnesClick) {
    TDriverData& driver = TDemoArchive::Driver(TDemoArchive::DriverWithoutPhoto);
    for (int i = 0; i < 60; ++i) {
        const std::string& key = TDemoArchive::AddVehicle(0x0C, "X " + std::to_string(i), 1).Key;
        // A higher number is a later use, so the last vehicle, X 59, must come first in the list.
        driver.NoteVehicle(key, 1000 + i);
    }
    bar.SetDriver(&driver);
    auto drawn = [&] {
        int n = 0;
        // Looks one place beyond MaxListed on purpose, so a list that is one too long would be
        // noticed.
        for (int i = 0; i <= D::MaxListed; ++i)
            n += bar.AreaRect(D::daVehicle0 + i).Width() > 0;
        return n;
    };
    Render(bar);
    const int fitting = drawn();
    EXPECT_GT(fitting, 0);
    EXPECT_LT(fitting, 60);
    Click(&bar, Centre(bar.AreaRect(D::daVehicle0)));
    // A click at the right edge, past the drawn vehicles, must not open one that did not fit.
    Click(&bar, {899, 55});
    EXPECT_EQ(events, std::vector<std::string>{"vehicle 012_X59"});
    // Wide enough that the limit MaxListed and no longer the width ends the list.
    bar.resize(20000, 66);
    Render(bar);
    EXPECT_EQ(drawn(), D::MaxListed);
}

TEST_F(DriverBarTest, PhotoClickLeavesThenOpensTheName) {
    bar.SetDriver(&TDemoArchive::Driver(TDemoArchive::DriverWithPhoto));
    const QImage image = Render(bar);
    EXPECT_EQ(bar.AreaRect(D::daPhoto), (TRect{5, 5, 46, 61}));
    // The frame lies one pixel outside the photo area: 4 is 5 - 1, and row 62 is 61 + 1.
    EXPECT_EQ(PixelAt(image, 4, 4), 0x606060u);
    EXPECT_EQ(PixelAt(image, 46, 62), 0x606060u);
    SendMouse(&bar, QEvent::MouseMove, {20, 30});
    EXPECT_EQ(events, std::vector<std::string>{"enter"});
    // A click on the photo reports the leave before it opens the name, and this order is part of
    // what is checked.
    Click(&bar, {20, 30});
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "leave",
                                                "name " + std::string(TDemoArchive::DriverWithPhoto)}));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    // The last entry before this was the name, so the leave found here comes from the pointer
    // leaving the bar.
    EXPECT_EQ(events.back(), "leave");
}

// The test trace lists the drawn fixed areas under the bar's name.
TEST_F(DriverBarTest, DrawnAreasAreTracedUnderTheBarsName) {
    bar.setObjectName("FBar");
    EXPECT_TRUE(bar.TracedParts().empty()) << "nothing drawn yet";
    bar.SetDriver(&TDemoArchive::Driver(TDemoArchive::DriverWithPhoto));
    Render(bar);
    std::vector<std::string> names;
    for (const TTracedPart& part : bar.TracedParts()) {
        names.push_back(part.Name);
        if (part.Name == "FBar.Photo") {
            EXPECT_EQ(part.Rect, (TRect{5, 5, 47, 62})) << "the area's right and bottom edges are inside";
        }
    }
    for (const char* name : {"FBar.Name", "FBar.Files", "FBar.LastVehicles", "FBar.Photo"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST_F(CaptionBarTest, VehicleBarShowsThePlaceholderOfItsKind) {
    TVehicleDetailsCaptionBar bar(nullptr);
    bar.resize(900, 66);
    bar.SetVehicle(&TDemoArchive::Vehicle(TDemoArchive::Trailer));
    QImage image = Render(bar);
    // The placeholder follows the vehicle's kind: index 4 for this trailer, index 0 when no
    // vehicle is set.
    EXPECT_TRUE(SameBlock(image, 4, 4, SkinImages().VehiclePlaceholders[4]));
    bar.SetVehicle(nullptr);
    image = Render(bar);
    EXPECT_TRUE(SameBlock(image, 4, 4, SkinImages().VehiclePlaceholders[0]));
    std::string driver;
    bar.OnDriverClick = [&](const std::string& key) { driver = key; };
    bar.SetVehicle(&TDemoArchive::Vehicle(TDemoArchive::LorryWithPhoto));
    Render(bar);
    EXPECT_EQ(bar.AreaRect(TVehicleDetailsCaptionBar::vaPhoto), (TRect{5, 5, 80, 61}));
    Click(&bar, Centre(bar.AreaRect(TVehicleDetailsCaptionBar::vaDriver0)));
    EXPECT_EQ(driver, TDemoArchive::DriverWithPhoto);
}

TEST_F(CaptionBarTest, BranchEmailClicksOnlyWithAnAddress) {
    TCompanyDetailsCaptionBar bar(nullptr);
    bar.resize(900, 66);
    std::vector<std::string> mails;
    bar.OnEmailClick = [&](TCompanyData* c) { mails.push_back(c->Email); };
    bar.SetCompany(&TDemoArchive::Branch(TDemoArchive::MainBranch));
    Render(bar);
    // Kept as a copy, because the second branch has no address and its own area is empty. The
    // click at the old place must then do nothing.
    const TRect mail = bar.AreaRect(TCompanyDetailsCaptionBar::caEmail);
    ASSERT_GT(mail.Width(), 0);
    Click(&bar, Centre(mail));
    EXPECT_EQ(mails, std::vector<std::string>{"dispo@novak-transport.example"});
    bar.SetCompany(&TDemoArchive::Branch(TDemoArchive::SecondBranch));
    Render(bar);
    EXPECT_EQ(bar.AreaRect(TCompanyDetailsCaptionBar::caEmail), TRect{});
    Click(&bar, Centre(mail));
    EXPECT_EQ(mails.size(), 1u);
}

} // namespace
} // namespace qelm
