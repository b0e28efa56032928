/*
 * Checks the rules behind the list windows without opening one: which cards and vehicles are due,
 * the texts of captions and cells, the mail check, and the dates and order of anniversaries. Most
 * tests put records into sandbox tables and pass them to the rule functions. The due date and
 * anniversary tests need no tables and work on plain values. The current time is passed in where a
 * rule depends on it, so results don't change with the day of the run.
 */
#include "archive/jubel_table.h"
#include "platform/rtl/date_time.h"
#include "reportforms/anniversary_rules.h"
#include "reportforms/download_reminder_rules.h"
#include "reportforms/due_date_rules.h"
#include "reportforms/people_list_rules.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/reportforms/people_records.h"
#include "tests/support/shown_text.h"
#include "tests/support/temp_dir.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

// 18:00 on that day. The fraction shows whether a rule counts whole days or is misled by the time
// of day.
const double Today = EncodeDate(2024, 5, 1) + 0.75;

// The tables must exist before the branches go in; the two branches serve the filter cases.
class ReminderRules : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        test::AddBranch("B1", "North", "Kiel");
        test::AddBranch("B2", "South", "Ulm");
    }
    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
};

TEST_F(ReminderRules, CardDueRuleListsOnlyActiveCardDriversPastTheLimit) {
    // An empty Filter takes every branch. Days is checked even where nothing is due, because the
    // cell text doesn't depend on the rule.
    struct TCase {
        const char* Name;
        double LastDownload;
        bool Manual, Active;
        const char* Branch;
        const char* Filter;
        bool Due;
        std::string Days;
    } cases[] = {
        {"21 days", Today - 21, false, true, "B1", "", false, "21"},
        {"22 days", Today - 22, false, true, "B1", "", true, "22"},
        {"22 days, early in the day", std::floor(Today) - 22 + 0.01, false, true, "B1", "", true, "22"},
        {"never archived", 0, false, true, "B1", "", true, LangText(1357)},
        {"made by hand", 0, true, true, "B1", "", false, LangText(1357)},
        {"inactive", Today - 40, false, false, "B1", "", false, "40"},
        {"other branch", Today - 40, false, true, "B2", "B1", false, "40"},
        {"chosen branch", Today - 40, false, true, "B1", "B1", true, "40"},
    };
    for (const TCase& c : cases) {
        // The case name serves as the key too, so each driver gets a record of its own.
        TDriverData& driver = test::AddDriver(c.Name, c.Name, [&](TDriverData& d) {
            d.LastDownload = c.LastDownload;
            d.Manual = c.Manual;
            d.SetCompany(c.Branch);
            d.SetActive(c.Active);
        });
        EXPECT_EQ(CardDownloadDue(driver, Today, 21, c.Filter), c.Due) << c.Name;
        EXPECT_EQ(DaysCell(DaysSinceDownload(Today, driver.LastDownload)), c.Days) << c.Name;
    }
}

TEST_F(ReminderRules, VehicleDueRuleListsVehiclesMadeByHand) {
    struct TCase {
        double LastDownload;
        bool Manual;
        bool Due;
    } cases[] = {{Today - 70, false, false}, {Today - 71, false, true}, {0, true, true}};
    int n = 0;
    for (const TCase& c : cases) {
        TVehicleData& vehicle = test::AddVehicle("V" + std::to_string(n++), "HH-A 1", [&](TVehicleData& v) {
            v.LastDownload = c.LastDownload;
            v.Manual = c.Manual;
        });
        // `n` has already moved on, so a failure names the case counted from 1.
        EXPECT_EQ(VehicleDownloadDue(vehicle, Today, 70, ""), c.Due) << n;
    }
}

TEST_F(ReminderRules, CaptionsNameTheLimitExceptForOneDay) {
    // For a limit of 1 the sentence says "one day" instead of putting the number before "days".
    EXPECT_EQ(CardReminderCaption(1), "The driver cards of the following drivers have been archived for the "
                                      "last time more than one day ago.");
    EXPECT_EQ(CardReminderCaption(21), "The driver cards of the following drivers have been archived for the "
                                       "last time more than 21 days ago.");
    EXPECT_EQ(VehicleReminderCaption(1), LangText(1354));
    EXPECT_EQ(VehicleReminderCaption(70),
              "The last tachograph archiving of the following vehicles is more than 70 days ago.");
}

TEST_F(ReminderRules, TelephoneCellPrefersTheMobileAndTrims) {
    EXPECT_EQ(TelephoneCell(" 0171 ", "030 1234"), "0171");
    // A mobile number of blanks counts as missing, so the telephone takes its place, trimmed as
    // well.
    EXPECT_EQ(TelephoneCell("  ", " 030 1234 "), "030 1234");
    EXPECT_EQ(TelephoneCell("", ""), "(not set)");
}

TEST_F(ReminderRules, ContactLineLinksTheAddressAndNamesMissingValues) {
    TDriverData& driver = test::AddDriver("D1", "Berg", [](TDriverData& d) {
        d.Phone = "030 1234";
        d.Email = "a@x.example";
    });
    // The tag surrounds the address alone, which makes only that part clickable.
    EXPECT_EQ(ContactLine(&driver), "Tel.: 030 1234;  Cell phone: not set;  E-mail: <a>a@x.example</a>");
    driver.Email.clear();
    driver.Phone.clear();
    EXPECT_EQ(ContactLine(&driver), "Tel.: not set;  Cell phone: not set;  E-mail: not set");
    // No driver gives an empty line, not a row of "not set".
    EXPECT_EQ(ContactLine(nullptr), "");
}

// Numbers and addresses that look like markup show as typed in the rich-text label; the
// address stays the link.
TEST_F(ReminderRules, ContactLineShowsTheValuesAsTyped) {
    TDriverData& driver = test::AddDriver("D1", "Berg", [](TDriverData& d) {
        d.Phone = "<b>030</b>";
        d.Mobile = "0171&lt;2";
        d.Email = "a&b<i>@x.example";
    });
    // Goes through the real label, because escaping is right only if the label turns it back into
    // the typed characters.
    TJaqoLabel label(nullptr);
    label.SetCaptionUTF8(ContactLine(&driver));
    EXPECT_EQ(test::ShownText(label), "Tel.: <b>030</b>;  Cell phone: 0171&lt;2;  E-mail: a&b<i>@x.example");
    const std::vector<TPlacedText> pieces = label.PlacedTexts();
    ASSERT_FALSE(pieces.empty());
    // The address is the last piece of the line and must be the first link, in spite of the "<i>"
    // inside it.
    EXPECT_EQ(pieces.back().Link, 1);
}

TEST_F(ReminderRules, MailListKeepsRowOrderAndAsksWhenAddressesAreMissing) {
    const TDriverData& a = test::AddDriver("D1", "A", [](TDriverData& d) { d.Email = "a@x.example"; });
    const TDriverData& b = test::AddDriver("D2", "B");
    const TDriverData& c = test::AddDriver("D3", "C", [](TDriverData& d) { d.Email = "c@y.example"; });
    // The bar in a message separates its lines.
    EXPECT_EQ(CheckMailList({}).Message, "The list has no entries.|Select a different branch.");
    const TMailListCheck none = CheckMailList({&b});
    EXPECT_EQ(none.Kind, mlNoAddresses);
    EXPECT_EQ(
        none.Message,
        "No e-mail addresses have been stored for these drivers.|A notification by e-mail is not possible.");
    // The rows come as D3, D2, D1 and the addresses follow that order, not the keys; D2 has none
    // and is passed over.
    const TMailListCheck some = CheckMailList({&c, &b, &a});
    EXPECT_EQ(some.Kind, mlSomeAddresses);
    EXPECT_EQ(some.Addresses, (std::vector<std::string>{"c@y.example", "a@x.example"}));
    EXPECT_EQ(some.Message,
              "E-mail addresses have been stored for 2 of 3 drivers only.|Only these drivers can be "
              "notified.||<b>Do you want to proceed anyway?");
    EXPECT_EQ(CheckMailList({&a, &c}).Kind, mlAllAddresses);
}

TEST_F(ReminderRules, SubjectIsTheBodyUnlessTheUserSetHisOwn) {
    EXPECT_EQ(ReminderSubject("Body"), "Body");
    // The default uses the body as subject; switched off, the user's text replaces it byte for
    // byte, including the UTF-8 letters.
    Settings->UseDefaultEmailSubject = false;
    Settings->ReminderEmailSubject = "Karte auslesen \xC3\xBC\xC3\x9F";
    EXPECT_EQ(ReminderSubject("Body"), "Karte auslesen \xC3\xBC\xC3\x9F");
}

TEST_F(ReminderRules, VehicleCellsNameTheFirstKnownDriver) {
    test::AddDriver("D2", "Kern", [](TDriverData& d) { d.FirstNames = "Ina"; });
    TVehicleData& vehicle = test::AddVehicle("V1", "HH-AB 12", [](TVehicleData& v) {
        // The first key is in no table, so the search has to go on to the second one.
        v.Drivers = {{"UNKNOWN", 0}, {"D2", 0}};
    });
    EXPECT_EQ(RegistrationCell(vehicle), "(D) HH-AB 12");
    ASSERT_NE(LastDriver(vehicle), nullptr);
    EXPECT_EQ(PersonName(*LastDriver(vehicle)), "Kern, Ina");
    // With unknown keys only there is no driver, and callers have to cope with null.
    vehicle.Drivers = {{"UNKNOWN", 0}};
    EXPECT_EQ(LastDriver(vehicle), nullptr);
}

// Kinds 1 to 3 belong to vehicles and kinds from 4 to drivers. Kinds 8 and 12 have no text, and 8
// is no driver kind either.
TEST(DueDateRules, KindTextsAndOverdueColour) {
    EXPECT_EQ(DueKindText(1), "General inspection is due");
    EXPECT_EQ(DueKindText(6), "Driving license expires");
    EXPECT_EQ(DueKindText(11), LangText(3582));
    EXPECT_EQ(DueKindText(8), "");
    EXPECT_EQ(DueKindText(12), "");
    EXPECT_TRUE(IsVehicleDueKind(3));
    EXPECT_FALSE(IsVehicleDueKind(4));
    EXPECT_TRUE(IsDriverDueKind(4));
    EXPECT_FALSE(IsDriverDueKind(8));
    // TColor keeps red in its lowest byte, so 0x0000D0 is a dark red.
    EXPECT_EQ(DueDateColor(Today - 365, Today), TColor(0x0000D0));
    EXPECT_EQ(DueDateColor(Today + 1, Today), clBlack);
}

TEST(AnniversaryRules, DateTextAndCodeByToday) {
    // Kind 0 is a birthday, 1 an entry into employment. Date is the next return of the stored day
    // as seen from Today.
    struct TCase {
        double Today, Stored;
        std::uint8_t Kind;
        double Date;
        std::string Text;
    } cases[] = {
        {EncodeDate(2024, 5, 1), EncodeDate(1970, 5, 10), 0, EncodeDate(2024, 5, 10), "54th birthday"},
        {EncodeDate(2024, 5, 1), EncodeDate(2023, 5, 10), 1, EncodeDate(2024, 5, 10),
         "1st anniversary of employment"},
        {EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 10), 1, EncodeDate(2024, 5, 10),
         "0th anniversary of employment"},
        {EncodeDate(2024, 5, 1), EncodeDate(2022, 5, 10), 1, EncodeDate(2024, 5, 10),
         "2nd anniversary of employment"},
        {EncodeDate(2024, 5, 1), EncodeDate(2021, 5, 10), 1, EncodeDate(2024, 5, 10),
         "3rd anniversary of employment"},
        {EncodeDate(2024, 5, 1), EncodeDate(2020, 5, 10), 1, EncodeDate(2024, 5, 10),
         "4th anniversary of employment"},
        {EncodeDate(2024, 12, 20), EncodeDate(1980, 1, 5), 0, EncodeDate(2025, 1, 5), "45th birthday"},
        {EncodeDate(2025, 2, 20), EncodeDate(1980, 2, 29), 0, EncodeDate(2025, 2, 28), "45th birthday"},
    };
    // Stored 1980-01-05 and seen on 2024-12-20, the day returns on 2025-01-05, so the number is
    // 2025 - 1980 = 45. In a year without a 29 February the 28th takes its place.
    for (const TCase& c : cases) {
        const std::int64_t code = AnniversaryCode(c.Stored, c.Kind);
        EXPECT_EQ(AnniversaryDate(c.Stored, c.Today), c.Date) << c.Text;
        EXPECT_EQ(AnniversaryText(code, c.Today), c.Text);
    }
    // The kind weighs more than the date in the code: a birthday from 2020 still comes before an
    // entry from 1950.
    EXPECT_LT(AnniversaryCode(EncodeDate(2020, 1, 1), 0), AnniversaryCode(EncodeDate(1950, 1, 1), 1))
        << "birthdays sort before anniversaries of employment";
    // Within one kind the earlier stored date comes first.
    EXPECT_LT(AnniversaryCode(EncodeDate(1950, 1, 1), 0), AnniversaryCode(EncodeDate(1960, 1, 1), 0));
}

} // namespace
} // namespace qelm
