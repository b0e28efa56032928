/*
 * Covers the list that shows the master data of a driver or vehicle, the functions that build its
 * rows, and the texts they use. The list tests show a record, then act on group headings or on the
 * e-mail link and read back row codes, row rectangles or rendered pixels. A row code starts with
 * '|' for a data row and with '+' or '-' for a collapsed or expanded heading, and the fixture's
 * lookups rest on that. The row tests need no widget: they look up a value by its code.
 */
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/master_data_rows.h"
#include "chrome/master_data_texts.h"
#include "chrome/xelt_master_data_list.h"
#include "platform/rtl/date_time.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "tests/controls/metrics_scope.h"
#include "tests/controls/render.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;
using test::SendMouse;

// Takes the e-mail as a parameter because the link tests depend on whether it is valid; the other
// fields are the same for each driver.
std::unique_ptr<TDriverData> Driver(const std::string& key, const std::string& email) {
    auto d = std::make_unique<TDriverData>(key);
    d->Surname = "Novak";
    d->FirstNames = "Jana";
    d->SetBirthDate(EncodeDate(1980, 3, 4));
    d->Email = email;
    d->Street = "Main Street 1";
    return d;
}

struct MasterListTest : testing::Test {
    void SetUp() override {
        host.resize(700, 900);
        list = new TXeltMasterDataList(&host);
        list->resize(700, 900);
        // Collects the addresses, so a test can tell one click from none or two.
        list->OnEmailClick = [this](const std::string& address) { mails.push_back(address); };
        host.show();
        QApplication::processEvents();
    }
    // Finds the nth heading counted from 0. The countdown runs only on headings because && skips
    // it for data rows: Heading(2) passes two headings and returns the index of the third, or -1
    // if there are fewer.
    int Heading(int n) const {
        for (int i = 0; i < list->Count(); ++i)
            if (list->RowCode(i)[0] != '|' && n-- == 0)
                return i;
        return -1;
    }
    // Finds a data row by its code number, which starts at position 3 of the row code; returns -1
    // if no row has it.
    int Row(int code) const {
        for (int i = 0; i < list->Count(); ++i)
            if (list->RowCode(i)[0] == '|' && std::stoi(list->RowCode(i).substr(3)) == code)
                return i;
        return -1;
    }
    // Declared before the widgets, so the fixed metrics are in place when the list is built and
    // stay until it is destroyed.
    test::TMetricsScope metrics{6, 10, 3};
    QWidget host;
    TXeltMasterDataList* list = nullptr;
    std::vector<std::string> mails;
};

TEST_F(MasterListTest, CollapsedGroupHidesItsRowsAndStaysCollapsedForTheNextDriver) {
    auto first = Driver("D1", ""), second = Driver("D2", "");
    list->ShowDriver(first.get());
    const int contact = Heading(2);
    list->CollapseGroup(contact);
    // One sign per heading, eight in all; the third is the contact group.
    EXPECT_EQ(list->GroupStates(), "--+-----");
    // Collapsed rows stay in the list with height 0, so indices do not shift. The group has seven
    // rows, and the eighth index after its heading is the next heading.
    for (int i = contact + 1; i <= contact + 7; ++i)
        EXPECT_EQ(list->ItemRect(i).Height(), 0) << i;
    EXPECT_EQ(list->ItemRect(contact + 8).Height(), 32);
    const TRect heading = list->ItemRect(contact);
    EXPECT_EQ(heading.Height(), 48);
    // A collapsed heading is 48 high against 32 for an expanded one. The search covers the lower
    // part and accepts pixels that are not white and have equal red and blue, which finds the grey
    // mark there.
    const QRect mark = test::BoundsWhere(
        Render(*list), [](TColor c) { return c != clWhite && GetRValue(c) == GetBValue(c); },
        {44, heading.Top + 30, 80, 16});
    EXPECT_FALSE(mark.isEmpty());
    // The collapsed state belongs to the list, not to the driver, so it carries over to another
    // record.
    list->ShowDriver(second.get());
    EXPECT_EQ(list->RowCode(contact)[0], '+');
    // The second character of a data row's code is '0' while its group hides it.
    EXPECT_EQ(list->RowCode(contact + 1)[1], '0');
}

TEST_F(MasterListTest, AShorterGroupStateStringLeavesLaterHeadingsAlone) {
    auto d = Driver("D1", "");
    list->ShowDriver(d.get());
    list->CollapseGroup(Heading(2));
    // One sign reaches only the first heading; the third keeps the '+' it got from CollapseGroup.
    list->SetGroupStates("+");
    EXPECT_EQ(list->RowCode(Heading(0))[0], '+');
    EXPECT_EQ(list->RowCode(Heading(2))[0], '+');
    // After SaveGroupStates the string covers the eight headings, although only one sign was
    // passed in.
    list->SaveGroupStates();
    EXPECT_EQ(list->GroupStates(), "+-+-----");
}

TEST_F(MasterListTest, GlyphClickTogglesAGroup) {
    auto d = Driver("D1", "");
    list->ShowDriver(d.get());
    const TRect person = list->ItemRect(0);
    // The same point serves for both clicks, since collapsing the first group moves only what lies
    // below its heading.
    test::Click(list->viewport(), {9, person.Top + 20});
    EXPECT_EQ(list->GroupStates(), "+-------");
    test::Click(list->viewport(), {9, person.Top + 20});
    EXPECT_EQ(list->GroupStates(), "--------");
}

TEST_F(MasterListTest, AValidEmailIsALinkThatHoversAndClicksOnce) {
    auto d = Driver("D1", "jana.novak@example.org");
    list->ShowDriver(d.get());
    QImage image = Render(*list);
    const TRect mail = list->MailRect();
    ASSERT_GT(mail.Width(), 0);
    EXPECT_EQ(mail.Top, list->ItemRect(Row(DriverEmailCode)).Top);
    // Holds the image by reference, so after the second Render it searches the new picture.
    auto coloured = [&](TColor color) { return !test::BoundsOf(image, color, mail.ToQRect()).isEmpty(); };
    // The link is navy at rest and turns blue under the pointer.
    EXPECT_TRUE(coloured(clNavy));
    const QPoint inside(mail.Left + 3, mail.Top + 5);
    SendMouse(list->viewport(), QEvent::MouseMove, inside);
    EXPECT_TRUE(list->LinkHot());
    image = Render(*list);
    EXPECT_TRUE(coloured(clBlue));
    test::Click(list->viewport(), inside);
    EXPECT_EQ(mails, std::vector<std::string>{"jana.novak@example.org"});
    // Moving off the link must end the hot state, not only entering it begin it.
    SendMouse(list->viewport(), QEvent::MouseMove, {5, 5});
    EXPECT_FALSE(list->LinkHot());
}

TEST_F(MasterListTest, AnInvalidEmailIsPlainTextWithoutALink) {
    auto d = Driver("D1", "not an address");
    list->ShowDriver(d.get());
    const QImage image = Render(*list);
    EXPECT_EQ(list->MailRect(), TRect{});
    const TRect row = list->ItemRect(Row(DriverEmailCode));
    EXPECT_TRUE(test::BoundsOf(image, clNavy, row.ToQRect()).isEmpty());
    // Values start 12 pixels after the label column, so 15 lands on the text, where a link would
    // have been.
    test::Click(list->viewport(), {list->LabelWidth() + 15, row.Top + 5});
    EXPECT_TRUE(mails.empty());
}

TEST_F(MasterListTest, ACollapsedEmailGroupLeavesNoLinkBehind) {
    auto d = Driver("D1", "jana.novak@example.org");
    list->ShowDriver(d.get());
    Render(*list);
    // Taken before the group collapses, so the click below goes to the place where the link used
    // to be. A rectangle kept from the earlier painting would still react there.
    const TRect mail = list->MailRect();
    list->CollapseGroup(Heading(2));
    Render(*list);
    test::Click(list->viewport(), {mail.Left + 3, mail.Top + 5});
    EXPECT_TRUE(mails.empty());
}

TEST_F(MasterListTest, ALongRemarkIsCutAt247Pixels) {
    auto d = Driver("D1", "");
    std::string remark;
    for (int i = 0; i < 40; ++i)
        remark += "line " + std::to_string(i) + "\\n";
    d->Remark = remark;
    list->ShowDriver(d.get());
    EXPECT_EQ(list->ItemRect(Row(DriverRemarkCode)).Height(), 247);
    // Showing the same record again must measure the row afresh instead of keeping the capped
    // height.
    d->Remark = "one line";
    list->ShowDriver(d.get());
    EXPECT_EQ(list->ItemRect(Row(DriverRemarkCode)).Height(), 15);
}

TEST_F(MasterListTest, LabelsEndAtTheWidestLabelPlus40AndValuesFollow12PxLater) {
    auto d = Driver("D1", "");
    list->ShowDriver(d.get());
    std::size_t widest = 0;
    // Counts UTF-16 units, as a byte count would make labels with non-ASCII letters too long. At 6
    // pixels a character, a widest label of 20 would give 20 * 6 + 40 = 160.
    for (const TMasterRow& row : DriverMasterRows(*d))
        if (row.Code != 0 && row.Label != 0)
            widest = std::max(widest, std::size_t(QString::fromStdString(LangText(row.Label)).size()));
    EXPECT_EQ(list->LabelWidth(), int(widest) * 6 + 40);
    const QImage image = Render(*list);
    const TRect surname = list->ItemRect(Row(3));
    const QRect label =
        test::BoundsWhere(image, test::Darkish, {20, surname.Top, list->LabelWidth() - 19, 16});
    const QRect value = test::BoundsWhere(image, test::Darkish, {list->LabelWidth(), surname.Top, 200, 16});
    EXPECT_LE(label.right(), list->LabelWidth());
    // The text starts 12 pixels past the labels; two more are allowed because a glyph may not fill
    // its first columns.
    EXPECT_GE(value.left(), list->LabelWidth() + 12);
    EXPECT_LE(value.left(), list->LabelWidth() + 14);
}

TEST_F(MasterListTest, AListKeepsToItsKindOfRecord) {
    auto d = Driver("D1", "");
    TVehicleData v("V1");
    list->ShowDriver(d.get());
    const int rows = list->Count();
    // Once it shows a driver, the list ignores a vehicle and keeps its rows.
    list->ShowVehicle(&v);
    EXPECT_EQ(list->Count(), rows);
}

// Returns a marker for a missing code, so that a row with an empty value can be told from no row
// at all.
std::string Value(const std::vector<TMasterRow>& rows, int code) {
    for (const TMasterRow& row : rows)
        if (row.Code == code)
            return row.Value;
    return "<none>";
}

TEST(MasterDataRows, TachographKindAndUnitSerialOfVehicles) {
    TVehicleData v("V1");
    EXPECT_EQ(Value(VehicleMasterRows(v), 12), "Digital");
    v.Manual = 1;
    EXPECT_EQ(Value(VehicleMasterRows(v), 12), "None");
    // Manual is still set here, so the analogue flag takes precedence over it.
    v.AnalogueTachograph = 1;
    EXPECT_EQ(Value(VehicleMasterRows(v), 12), "Analog");
    v.UnitSerialNumber = "0000002A06150021";
    // The first eight digits are shown as they are, followed by the decoded text of the whole
    // number. The next line pins part of that text on its own: the digits 0615 appear as 06/2015.
    EXPECT_EQ(Value(VehicleMasterRows(v), 38), "0000002A " + CardSerialText(v.UnitSerialNumber));
    EXPECT_EQ(Value(VehicleMasterRows(v), 38).substr(0, 17), "0000002A (06/2015");
    EXPECT_EQ(Value(VehicleMasterRows(v), 43), "");
    // An odometer that was never set gives an empty text, while a set value of 0 gives "0".
    EXPECT_EQ(Value(VehicleMasterRows(v), 9), "");
    v.PurchaseOdometer = 0;
    v.Length = 1200;
    EXPECT_EQ(Value(VehicleMasterRows(v), 9), "0");
    EXPECT_EQ(Value(VehicleMasterRows(v), 15), "1200 cm");
    v.WorkshopName = "Garage";
    EXPECT_EQ(Value(VehicleMasterRows(v), 45), "(Garage)");
}

TEST(MasterDataRows, DriverLicenceFallsBackToTheTypedData) {
    auto d = Driver("D1", "");
    d->ManualLicenceNumber = "M-1";
    EXPECT_EQ(Value(DriverMasterRows(*d), 20), "M-1");
    d->CardLicenceNumber = "C-1";
    EXPECT_EQ(Value(DriverMasterRows(*d), 20), "C-1");
    // The card's number wins when there is one, unless this flag demands the typed number.
    d->UseManualLicence = 1;
    EXPECT_EQ(Value(DriverMasterRows(*d), 20), "M-1");
    EXPECT_EQ(Value(DriverMasterRows(*d), 36), "No");
    EXPECT_EQ(Value(DriverMasterRows(*d), 12), "");
}

TEST(MasterDataTexts, KindTextsUseTheLow7BitsAndNewlinesExpand) {
    // 129 is 128 + 1, so without the top bit it is kind 1. A number with no text, such as 9, gives
    // an empty string.
    EXPECT_EQ(EmploymentKindText(129), "Full time");
    EXPECT_EQ(EmploymentKindText(9), "");
    EXPECT_EQ(VehicleKindText(6), "Transporter");
    EXPECT_EQ(VehicleKindText(0), "");
    // A backslash followed by n becomes CR LF. Of two backslashes before an n, the first stays and
    // the second forms the break; a lone backslash at the end is kept.
    EXPECT_EQ(ExpandNewlines("a\\nb\\\\n\\"), "a\r\nb\\\r\n\\");
}

} // namespace
} // namespace qelm
