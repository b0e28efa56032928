/*
 * Drives the attestation pages of the report wizard as a user would and checks what they show,
 * when Next is allowed and what reaches the job and the archive tables. RunAttestation fills FJob,
 * queues the test's steps and opens the form, so the steps run inside the open wizard and most
 * results are judged after it has closed. Questions and messages are collected in FWarnings and
 * FMessages. Some tests check layout, language lookup or question text without opening the wizard.
 */
#include "archive/attest_data.h"
#include "archive/attests_table.h"
#include "controls/calendar_form_base.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "reportforms/attest_input.h"
#include "startup/code_tables.h"
#include "startup/markup_literal.h"
#include "tests/reportforms/report_wizard_fixture.h"
#include "tests/support/shown_text.h"
#include <QFocusEvent>
#include <QLabel>
#include <QTimeEdit>

namespace qelm {
namespace {

using namespace wizard_page;

// Moments are counted in days: adding 1 gives the next day, 0.5 is noon and 8.0 / 24 is 08:00.
const double March1 = EncodeDate(2024, 3, 1);

class AttestPages : public test::ReportWizard {
protected:
    void SetUp() override {
        ReportWizard::SetUp();
        AttestsTable = std::make_unique<TAttestsTable>();
        // Questions put through this hook are recorded and answered at once with the current
        // FAnswerYes, so a test must set the answer before the step that asks.
        FForm.OnAskWarning = [this](const std::string& text) {
            FWarnings.push_back(text);
            return FAnswerYes;
        };
        FJob.OnGetTime = [] { return EncodeDate(2024, 5, 15) + 0.25; };
    }
    void TearDown() override { AttestsTable.reset(); }

    // John Doe of the branch, with a licence from the card and an entry date: complete.
    TDriverData& AddJohn(const std::string& key = "D1", const std::string& branch = "FM000001") {
        TDriverData& driver = AddDriver(key, "Doe", branch);
        driver.Loading = true;
        driver.FirstNames = "John";
        driver.CardLicenceNumber = "CARD" + key;
        driver.SetEntryDate(EncodeDate(2010, 1, 4));
        driver.Loading = false;
        return driver;
    }

    // The attestation command's job for the driver with the periods; the steps run once page 4 shows.
    bool RunAttestation(TDriverData& driver, const std::vector<std::pair<double, double>>& periods,
                        const std::function<void()>& steps) {
        FJob.Clear();
        FJob.ReportKey = "AttAct";
        FJob.Drivers.AddObject(driver.Key, &driver);
        // Emptied again after Clear, so that the job holds exactly the periods given, in their
        // order.
        FJob.Intervals.clear();
        for (const auto& [from, to] : periods) {
            FJob.Intervals.push_back(std::make_unique<TInterval>(0, 0));
            FJob.Intervals.back()->FromTime = from;
            FJob.Intervals.back()->ToTime = to;
        }
        // Queued before the wizard opens, because ExecuteAttestation returns only after the form
        // is closed; the timer fires while the form is running.
        QTimer::singleShot(0, &FForm, [this, steps] {
            steps();
            // An ASSERT inside the steps leaves only their lambda, and steps may stop halfway.
            // Cancelling a form that is still open ends the run, which then returns false.
            if (FForm.isVisible())
                FForm.AbbruchKnopfClick();
        });
        return FForm.ExecuteAttestation(nullptr, FJob);
    }

    // Splits each moment into the day for the date field and the rest for the time field. The rest
    // is rounded to whole milliseconds because 10.0 / 24 is not exact in binary: 0.41666... *
    // 86400000 becomes 36000000, which is 10:00, where cutting off could give a moment just before
    // it.
    void SetPeriod(double from, double to) {
        FForm.AttVonEdit->SetADate(std::floor(from));
        FForm.AttBisEdit->SetADate(std::floor(to));
        const auto time = [](double moment) {
            return QTime::fromMSecsSinceStartOfDay(
                int(std::lround((moment - std::floor(moment)) * 86400000)));
        };
        FForm.AttVonTimeEdit->setTime(time(from));
        FForm.AttBisTimeEdit->setTime(time(to));
    }

    static void Store(const TAttestData& record) {
        AttestsTable->Add(record.DriverKey, std::make_unique<TAttestData>(record));
    }

    // Hands the event straight to the widget, so its focus-out handling has run when this returns,
    // whether or not the widget had the focus.
    static void FocusOut(QWidget* widget) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(widget, &out);
    }

    std::vector<std::string> FWarnings;
};

// John's data is complete, so the driver page is passed over and three pages remain. Each period
// yields one record, in the order of the periods.
TEST_F(AttestPages, TwoPeriodsShowTheGroupForSeveralAndGiveTwoRecordsPerDriver) {
    test::TArchiveSandbox::AddCompleteBranch("FM000001");
    TDriverData& john = AddJohn();
    // Each flag starts with the opposite of the expected value, so steps that never ran make the
    // test fail.
    bool severalShown = false, singleShown = true, backOffered = true;
    std::vector<int> pages;
    const bool confirmed = RunAttestation(john, {{March1, March1 + 0.5}, {March1 + 3, March1 + 3.5}}, [&] {
        severalShown = FForm.ActAttTimeGroupBox2->isVisible();
        singleShown = FForm.ActAttTimeGroupBox->isVisible();
        backOffered = FForm.ZurueckKnopf->isEnabled();
        // The limit lies above the three pages expected: an extra page would turn up in the list
        // instead of keeping the loop going.
        for (int step = 0; step < 4 && FForm.isVisible(); ++step) {
            pages.push_back(Page());
            Next();
        }
    });
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(severalShown);
    EXPECT_FALSE(singleShown);
    EXPECT_FALSE(backOffered);
    EXPECT_EQ(pages, (std::vector<int>{AttestPeriod, AttestCompany, AttestLanguages}));
    ASSERT_EQ(FJob.Attestations.size(), 2u);
    EXPECT_EQ(FJob.Attestations[0]->PeriodFrom, March1);
    EXPECT_EQ(FJob.Attestations[1]->PeriodTo, March1 + 3.5);
    EXPECT_NE(FJob.Attestations[0]->Id, FJob.Attestations[1]->Id);
    EXPECT_EQ(FJob.Attestations[0]->ActivityKind, 1) << "vacation is ticked at start";
    // Bit n stands for language box n, so box 1 alone gives 1 << 1 = 2.
    EXPECT_EQ(FJob.Attestations[0]->Languages, 2u) << "the interface language, English";
}

// The first case starts and ends at 00:00 on 1 March and gets through to the company page; the
// second runs from 10:00 to 08:00 on the same day and is refused.
TEST_F(AttestPages, ThePeriodMayBeOneMomentButNotEndBeforeItStarts) {
    test::TArchiveSandbox::AddCompleteBranch("FM000001");
    TDriverData& john = AddJohn();
    struct TCase {
        double From, To;
        int Page;
        const char* Message;
    } cases[] = {
        {March1, March1, AttestCompany, nullptr},
        {March1 + 10.0 / 24, March1 + 8.0 / 24, AttestPeriod,
         "The starting time must be before the end time!"},
    };
    for (const TCase& c : cases) {
        FMessages.clear();
        int page = -1;
        // The period handed over is a placeholder; SetPeriod overwrites it before Next, which
        // writes the fields back into the job's interval.
        RunAttestation(john, {{0, 0}}, [&] {
            SetPeriod(c.From, c.To);
            Next();
            page = Page();
        });
        EXPECT_EQ(page, c.Page);
        EXPECT_EQ(FMessages, c.Message ? std::vector<std::string>{c.Message} : std::vector<std::string>{});
        if (!c.Message) {
            EXPECT_EQ(FJob.Intervals.front()->FromTime, March1);
            EXPECT_EQ(FJob.Intervals.front()->ToTime, March1) << "an end at midnight stays where it is";
        }
    }
}

// The stored vacation runs from 1 March 08:00 to 5 March 17:00; the new period, 3 March 00:00 to
// 12:00, lies wholly inside it. Without a yes the wizard stays on the period page, where
// RunAttestation cancels it.
TEST_F(AttestPages, AnOverlappingAttestationIsNamedAndNoKeepsThePeriod) {
    test::TArchiveSandbox::AddCompleteBranch("FM000001");
    TDriverData& john = AddJohn();
    TAttestData vacation("D1");
    vacation.Id = "D1old";
    vacation.ActivityKind = 1;
    vacation.PeriodFrom = March1 + 8.0 / 24;
    vacation.PeriodTo = March1 + 4 + 17.0 / 24;
    Store(vacation);
    int page = -1;
    const bool confirmed = RunAttestation(john, {{March1 + 2, March1 + 2.5}}, [&] {
        Next();
        page = Page();
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(page, AttestPeriod);
    EXPECT_EQ(FWarnings,
              std::vector<std::string>{
                  "<b><u8>John Doe||There is an overlapping between the selected interval and an "
                  "already existing attestation of acitivites.|<b>Vacation: 01.03.2024 08:00 - "
                  "05.03.2024 17:00||Do you want to create the attestation of activities anyway?"});
    // A period that only touches the stored one's end still overlaps; one after it does not.
    EXPECT_NE(FindOverlappingAttestation("D1", March1 + 4 + 17.0 / 24, March1 + 5), nullptr);
    EXPECT_EQ(FindOverlappingAttestation("D1", March1 + 4 + 17.5 / 24, March1 + 5), nullptr);
    // The search is limited to the given driver: D2 has no records, though D1 has one in these
    // days.
    EXPECT_EQ(FindOverlappingAttestation("D2", March1, March1 + 5), nullptr);
}

// The same recorded data leads to two wordings: the attestation command gives the long text about
// the tachograph, the wizard's own run the short one about stored activities.
TEST_F(AttestPages, RecordedActivitiesAreAskedAboutInTheWordsOfTheMode) {
    test::TArchiveSandbox::AddCompleteBranch("FM000001");
    TDriverData& john = AddJohn();
    FSource.Recorded.insert("D1");
    FAnswerYes = true;
    int page = -1;
    RunAttestation(john, {{March1, March1 + 0.5}}, [&] {
        Next();
        page = Page();
    });
    EXPECT_EQ(page, AttestCompany) << "Yes goes on";
    ASSERT_EQ(FWarnings.size(), 1u);
    EXPECT_EQ(FWarnings[0],
              "<b><u8>John Doe||The tachograph has already recorded activities for the selected days.|If "
              "activities have been recorded for a day, further activities on|the same day must be entered "
              "manuelly in the digtal tachograph.|Attestations must not be created for days with recorded "
              "activities.||<b>Do you want to create the attestation of activities anyway?");

    FWarnings.clear();
    Run(
        [&] {
            // The wizard's own run starts ahead of the period page; the third Next is the one that
            // leaves it and raises the question.
            Next();
            Next();
            Next();
        },
        "D1");
    ASSERT_EQ(FWarnings.size(), 1u);
    EXPECT_EQ(FWarnings[0],
              "<b><u8>John Doe||There are already activities stored in the selected interval for "
              "this driver.||Do you want to create the attestation of activities anyway?")
        << "the wizard's own run names the driver of the list";
}

TEST_F(AttestPages, ALicenceFromTheCardCannotBeChangedOnTheDriverPage) {
    test::TArchiveSandbox::AddCompleteBranch("FM000001");
    TDriverData& john = AddJohn();
    john.ManualLicenceNumber = "OLD";
    // Without an entry date the data is incomplete, which is what brings up the driver page.
    john.ClearEntryDate();
    bool editEnabled = true;
    std::string shown;
    RunAttestation(john, {{March1, March1 + 0.5}}, [&] {
        Next();
        ASSERT_EQ(Page(), AttestDriver);
        editEnabled = FForm.DrivingLicenseNumberEdit->isEnabled();
        shown = FForm.DrivingLicenseNumberEdit->TextUTF8();
        // The text is set from code although the edit is disabled. Leaving the page, coming back
        // and going on must not carry it into ManualLicenceNumber.
        FForm.DrivingLicenseNumberEdit->SetTextUTF8("TYPED");
        Back();
        Next();
        FForm.EntryDateEdit->SetADate(EncodeDate(2015, 6, 1));
        Next();
    });
    EXPECT_FALSE(editEnabled);
    EXPECT_EQ(shown, "CARDD1");
    EXPECT_EQ(john.ManualLicenceNumber, "OLD");
}

// What the driver page collects is stored when Next leaves the page, so the later cancel drops the
// attestation but keeps the entry date and the branch.
TEST_F(AttestPages, MissingEntryDateAndBranchAreSavedToTheDriverFile) {
    test::TArchiveSandbox::AddCompleteBranch("FM000001");
    // Key, nation and card number belong together: 12 and D1000000000001 appear in the key as
    // 012_D1000000000001, under which the driver is looked up after the reload.
    const std::string key = "012_D1000000000001";
    TDriverData& john = AddJohn(key, "NOWHERE");
    john.ClearEntryDate();
    john.CardNation = 12;
    john.CardNumber = "D1000000000001";
    bool nextBefore = true, nextAfter = false;
    int page = -1;
    const bool confirmed = RunAttestation(john, {{March1, March1 + 0.5}}, [&] {
        Next();
        page = Page();
        nextBefore = FForm.WeiterKnopf->isEnabled();
        FForm.EntryDateEdit->SetADate(EncodeDate(2015, 6, 1));
        FForm.EntryDateEdit->OnDateChanged(EncodeDate(2015, 6, 1));
        FForm.CompanyCombo->SetItemIndex(0);
        nextAfter = FForm.WeiterKnopf->isEnabled();
        Next();
        FForm.AbbruchKnopfClick();
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(page, AttestDriver) << "an unknown branch id makes the data incomplete";
    EXPECT_FALSE(nextBefore);
    EXPECT_TRUE(nextAfter);
    EXPECT_TRUE(FJob.Attestations.empty()) << "a cancel files nothing";
    DriversTable->Reload();
    // Looked up anew, so the values checked are those of the reloaded table and not of the object
    // the test changed.
    const TDriverData* saved = DriversTable->Find(key);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->EntryDate(), EncodeDate(2015, 6, 1));
    EXPECT_EQ(saved->CompanyId(), "FM000001");
}

// D1 is complete and D2 lacks its entry date, so the driver page comes up for D2. Skipping is a
// way on as long as another driver remains; with D2 alone selected, the tick leaves Next disabled.
TEST_F(AttestPages, ASkippedDriverGetsNoRecordAndTheOnlyDriverCannotBeSkipped) {
    test::TArchiveSandbox::AddCompleteBranch("FM000001");
    AddJohn("D1");
    TDriverData& incomplete = AddJohn("D2");
    incomplete.ClearEntryDate();
    bool onlyOneSkippable = true;
    const bool confirmed = Run([&] {
        Next();
        Key(Qt::Key_A, Qt::ControlModifier);
        Next();
        Next();
        ASSERT_EQ(Page(), AttestDriver);
        EXPECT_FALSE(FForm.WeiterKnopf->isEnabled());
        FForm.cbSkipAttest1->SetChecked(true);
        EXPECT_TRUE(FForm.WeiterKnopf->isEnabled()) << "with two drivers one may be skipped";
        Next();
        ASSERT_EQ(Page(), AttestCompany);
        Next();
        Next();
    });
    EXPECT_TRUE(confirmed);
    ASSERT_EQ(FJob.Attestations.size(), 1u);
    EXPECT_EQ(FJob.Attestations[0]->DriverKey, "D1");

    Run([&] {
        Next();
        for (int i = 0; i < FForm.DriverPage->ListView->GetItemCount(); ++i)
            FForm.DriverPage->ListView->GetItem(i)->SetSelected(FForm.DriverPage->ListView->GetItem(i)->Key ==
                                                                "D2");
        // The selection was made from code, so Next is enabled by hand to get past the list.
        FForm.WeiterKnopf->setEnabled(true);
        Next();
        Next();
        ASSERT_EQ(Page(), AttestDriver);
        FForm.cbSkipAttest1->SetChecked(true);
        onlyOneSkippable = FForm.WeiterKnopf->isEnabled();
    });
    EXPECT_FALSE(onlyOneSkippable);
}

// Next stays disabled while the phone or the country is missing. Leaving the page stores the
// branch, and the record built at the end takes the same values, with the outer blanks of the name
// removed.
TEST_F(AttestPages, TheCompanyPageNeedsEveryFieldAndStoresThemAll) {
    TCompanyData& branch = test::TArchiveSandbox::AddCompleteBranch("FM000001");
    branch.Phone.clear();
    branch.Country.clear();
    TDriverData& john = AddJohn();
    bool nextWithoutPhone = true, nextWithoutCountry = true, nextComplete = false;
    std::string normalised;
    const bool confirmed = RunAttestation(john, {{March1, March1 + 0.5}}, [&] {
        Next();
        ASSERT_EQ(Page(), AttestCompany);
        nextWithoutPhone = FForm.WeiterKnopf->isEnabled();
        FForm.CTelEdit->SetTextUTF8("089 123 45 67");
        nextWithoutCountry = FForm.WeiterKnopf->isEnabled();
        FForm.CCountryCombo->SetItemIndex(NationFromAbbreviation("D"));
        // The phone number is rewritten when its field loses the focus: the leading 0 of 089 gives
        // way to +49.
        FocusOut(FForm.CTelEdit);
        normalised = FForm.CTelEdit->TextUTF8();
        FForm.CCompanyEdit->SetTextUTF8("  Nordfracht Süd ");
        nextComplete = FForm.WeiterKnopf->isEnabled();
        Next();
        Next();
    });
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(nextWithoutPhone);
    EXPECT_FALSE(nextWithoutCountry) << "the blank country entry is no country";
    EXPECT_TRUE(nextComplete);
    EXPECT_EQ(normalised, "+49 89 123 45 67");
    CompanyTable->Reload();
    const TCompanyData* saved = CompanyTable->Find("FM000001");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Name, "Nordfracht Süd");
    EXPECT_EQ(saved->Country, "D");
    EXPECT_EQ(saved->Phone, "+49 89 123 45 67");
    EXPECT_EQ(saved->ContactPosition, "Disposition");
    ASSERT_EQ(FJob.Attestations.size(), 1u);
    EXPECT_EQ(FJob.Attestations[0]->CompanyCountry, "D") << "the chosen country reaches the record";
    EXPECT_EQ(FJob.Attestations[0]->CompanyName, "Nordfracht Süd");
}

// Rows are 23 pixels apart: box 14 sits at 25 + 14 * 23 = 347 and ends the first column. Box 15
// starts again at 25, 226 pixels to the right, and box 21 sits at 25 + 6 * 23 = 163. A flag stands
// 24 pixels left of its box.
TEST_F(AttestPages, LanguageBoxesStandInTwoColumnsWithTheirFlags) {
    struct TCase {
        int Language, BoxX, FlagX, Y;
    } cases[] = {
        {0, 40, 16, 25}, {1, 40, 16, 48}, {14, 40, 16, 347}, {15, 266, 242, 25}, {21, 266, 242, 163}};
    for (const TCase& c : cases) {
        EXPECT_EQ(FForm.LanguageBoxes[std::size_t(c.Language)]->geometry().topLeft(), QPoint(c.BoxX, c.Y))
            << c.Language;
        EXPECT_EQ(FForm.LanguageFlags[std::size_t(c.Language)]->x(), c.FlagX) << c.Language;
        EXPECT_EQ(FForm.LanguageFlags[std::size_t(c.Language)]->size(), QSize(15, 15));
    }
    for (int language = 0; language < 22; ++language)
        EXPECT_FALSE(FForm.LanguageFlags[std::size_t(language)]->pixmap().isNull()) << language;
}

// Box 1 is the only one ticked at first, so clearing it leaves no language and disables Next. The
// click on flag 21 ticks its box, giving the mask 1 << 21 = 2097152 in both the job and the
// record.
TEST_F(AttestPages, TheLanguagesPageGivesTheMaskAndAFlagClickTogglesItsBox) {
    test::TArchiveSandbox::AddCompleteBranch("FM000001");
    TDriverData& john = AddJohn();
    bool nextWithout = true;
    RunAttestation(john, {{March1, March1 + 0.5}}, [&] {
        Next();
        Next();
        ASSERT_EQ(Page(), AttestLanguages);
        FForm.LanguageBoxes[1]->SetChecked(false);
        nextWithout = FForm.WeiterKnopf->isEnabled();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(FForm.LanguageFlags[21], &press);
        Next();
    });
    EXPECT_FALSE(nextWithout);
    EXPECT_EQ(FJob.GetLanguageMask(), 2097152u);
    ASSERT_EQ(FJob.Attestations.size(), 1u);
    EXPECT_EQ(FJob.Attestations[0]->Languages, 2097152u);
}

// Ids without a box, 20 and 0 here, give -1, so the result has to be checked before it is used as
// an index.
TEST(AttestLanguageIds, TheInterfaceLanguageNamesItsBox) {
    struct TCase {
        int LangId, Language;
    } cases[] = {{9, 1}, {7, 0}, {24, 18}, {31, 21}, {8, 20}, {20, -1}, {0, -1}};
    for (const TCase& c : cases)
        EXPECT_EQ(AttestLanguageOfLangId(c.LangId), c.Language) << c.LangId;
}

// The driver's name heads both questions of the period page in bold, shown as typed.
TEST_F(AttestPages, TheQuestionsShowTheDriversNameAsTyped) {
    TDriverData& john = AddJohn();
    // The surname holds tags, an ampersand and the bar that separates the lines of a question.
    // Unless they are escaped, the tags would vanish and the first split line would end before
    // Sons.
    john.Surname = "<i>Doe</i> & |Sons";
    TZeqLabel line(nullptr);
    for (const std::string& question :
         {RecordedActivitiesQuestion(john, false), OverlappingQuestion(john, nullptr)}) {
        line.SetCaption(SplitBoxLines(question).front());
        EXPECT_EQ(test::ShownText(line), "John <i>Doe</i> & |Sons");
        EXPECT_TRUE(line.Caption().starts_with("<b>"));
    }
}

} // namespace
} // namespace qelm
