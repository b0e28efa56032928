/*
 * Checks the company locks of a vehicle from the single row to the printed page. Add() makes a
 * vehicle event from plain values and passes it to AddLock(), and the resulting list feeds both
 * the cell tests and the window tests. The window tests open the real form through Run(), act on
 * it while Execute() waits, and read back rows, dates, sizes or the words of a saved PDF. Between
 * them stand tests of the period rules the window relies on: which rows a pair of days shows, and
 * which days the fields open with.
 */
#include "archive/vehicle_data.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/calendar_form_base.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "evaluation/vehicle_event.h"
#include "evaluation/vehicle_locks.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reportforms/period_list_rows.h"
#include "reportforms/vehicle_locks_form.h"
#include "reports/pdf_file_print.h"
#include "startup/registry_store.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/modal_steps.h"
#include "tests/support/temp_dir.h"
#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// The defaults let a case name only its leading fields. A case that changes Card has to spell out
// Nation as well, since the values are given in order.
struct TLockValues {
    bool LockIn = true;
    double Moment = 0;
    std::string Company, Address;
    int Nation = 0x0D;
    std::string Card = "DF00000987654001";
};

void Add(TVehicleLockList& locks, const TLockValues& values) {
    TVehicleEventData event;
    // The kind tells an activated lock from a disabled one; the other fields are filled alike for
    // both.
    event.SetKind(values.LockIn ? vekLockIn : vekLockOut);
    event.Moment = values.Moment;
    event.LockCompanyName = values.Company;
    event.LockCompanyAddress = values.Address;
    event.LockCardNation = values.Nation;
    event.LockCardNumber = values.Card;
    AddLock(locks, event);
}

double At(int year, int month, int day, int hour = 0, int minute = 0) {
    // The time becomes a fraction of a day: 08:15 is 495 / 1440.
    return EncodeDate(year, month, day) + (hour * 60 + minute) / 1440.0;
}

class LockRows : public testing::Test {
protected:
    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
};

TEST_F(LockRows, CellsOfALock) {
    // The rows cover the gaps: an empty address drops the comma, an empty company shows "---" even
    // though an address is there, nation 0 gives "(?)", and an empty card number gives "---"
    // without a nation in front.
    struct TCase {
        TLockValues Lock;
        std::string Time, Company, Card, Status;
    } cases[] = {
        {{true, At(2026, 3, 14, 8, 15), "Transport GmbH", "Hafenstr. 1"},
         "14.03.2026 - 08:15",
         "Transport GmbH, Hafenstr. 1",
         "(D) DF00000987654001",
         "Company lock activated"},
        {{false, At(2026, 3, 14, 17, 0), "Transport GmbH", ""},
         "14.03.2026 - 17:00",
         "Transport GmbH",
         "(D) DF00000987654001",
         "Company lock disabled"},
        {{true, At(2026, 3, 14), "", "Hafenstr. 1", 0},
         "14.03.2026 - 00:00",
         "---",
         "(?) DF00000987654001",
         "Company lock activated"},
        {{true, At(2026, 3, 14), "X", "", 0x0D, ""},
         "14.03.2026 - 00:00",
         "X",
         "---",
         "Company lock activated"},
    };
    for (const TCase& c : cases) {
        TVehicleLockList locks;
        Add(locks, c.Lock);
        const TLockCells cells = LockCells(*locks[0].Lock);
        EXPECT_EQ(cells.Time, c.Time);
        // The key is the moment in whole minutes; rounding takes out the error of the day
        // fraction, which truncation could turn into the minute before.
        EXPECT_EQ(cells.TimeKey, std::lround(c.Lock.Moment * 1440));
        EXPECT_EQ(cells.Company, c.Company) << c.Time;
        EXPECT_EQ(cells.Card, c.Card) << c.Time;
        EXPECT_EQ(cells.Status, c.Status) << c.Time;
    }
}

// A row is shown when it begins on or after the From day and ends no later than the To day, which
// counts up to its last minute. Overlapping is not enough: a use from 30 March to 00:30 on 1 April
// is left out. The value 0 means missing, and it hides a row as a begin but not as an end.
TEST(PeriodFilter, BeginsAndEndsAgainstTheDays) {
    const int from = int(EncodeDate(2026, 3, 2)), to = int(EncodeDate(2026, 3, 31));
    struct TCase {
        double First, Last;
        bool Shown;
    } cases[] = {
        {At(2026, 3, 2), At(2026, 3, 31, 23, 59), true}, // ends on the To day
        {At(2026, 3, 30), At(2026, 4, 1, 0, 30), false}, // ends the day after
        {At(2026, 3, 1, 23, 59), At(2026, 3, 3), false}, // begins the day before
        {0, At(2026, 3, 3), false},                      // no begin
        {At(2026, 3, 3), 0, true},                       // no end
        {At(2026, 3, 14, 8, 15), At(2026, 3, 14, 8, 15), true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ShownInPeriod(c.First, c.Last, from, to), c.Shown) << c.First << " " << c.Last;
    // A lock-in and a lock-out of one day pass that single day.
    const int day = int(EncodeDate(2026, 3, 14));
    EXPECT_TRUE(ShownInPeriod(At(2026, 3, 14, 0, 0), At(2026, 3, 14, 0, 0), day, day));
    EXPECT_TRUE(ShownInPeriod(At(2026, 3, 14, 23, 59), At(2026, 3, 14, 23, 59), day, day));
}

TEST(PeriodBounds, OpeningDaysAreClampedToTheFieldRange) {
    const int today = int(EncodeDate(2026, 6, 1));
    // Without a noted moment both days are 0, which is also how the window's fields read when
    // there are no locks.
    TPeriodBounds none;
    EXPECT_EQ(none.FromDay(today), 0);
    EXPECT_EQ(none.ToDay(today), 0);
    TPeriodBounds early;
    // The begin in 2004 is raised to 1 January 2005 and the end in 2027 lowered to today.
    early.Note(At(2004, 6, 1, 10, 0), At(2027, 1, 1));
    early.Note(0, 0);
    EXPECT_EQ(early.FromDay(today), int(EncodeDate(2005, 1, 1)));
    EXPECT_EQ(early.ToDay(today), today);
    TPeriodBounds inside;
    inside.Note(At(2026, 3, 2, 6, 0), At(2026, 3, 3, 9, 45));
    // A later begin without an end changes neither bound: the To day stays on 3 March, taken from
    // the ends alone, although this use begins on the 10th.
    inside.Note(At(2026, 3, 10, 6, 0), 0);
    EXPECT_EQ(inside.FromDay(today), int(EncodeDate(2026, 3, 2)));
    EXPECT_EQ(inside.ToDay(today), int(EncodeDate(2026, 3, 3)));
}

// Three locks of March 2026, two of them on the 14th.
class VehicleLocksWindow : public LockRows {
protected:
    void SetUp() override {
        Vehicle.Nation = 0x0D;
        Vehicle.Registration = "B-XY 123";
        // Added out of order on purpose for SortLocks(): the lock of 2 March comes last here and
        // first in the window.
        Add(Locks, {true, At(2026, 3, 14, 8, 15), "Transport GmbH", "Hafenstr. 1"});
        Add(Locks, {false, At(2026, 3, 14, 17, 0), "Transport GmbH", ""});
        Add(Locks, {true, At(2026, 3, 2, 6, 0), "", ""});
        SortLocks(Locks);
    }
    // Opens the window on the given list, or on the fixture's Locks for a null pointer, and
    // returns what Execute() returns. With `close` false, `act` has to end the window itself,
    // otherwise Execute() keeps waiting.
    bool Run(const std::function<void(TVehicleLocksForm&)>& act, bool close = true,
             const TVehicleLockList* locks = nullptr) {
        TVehicleLocksForm form;
        // Has to be set up before Execute(), which comes back only when the window is closed. The
        // lambdas may capture by reference because the form and `act` outlive that call.
        test::WhenReady([&] { return form.isVisible(); },
                        [&] {
                            act(form);
                            // `act` may have closed the window already.
                            if (close && form.isVisible())
                                form.CloseButtonClick();
                        });
        return form.Execute(nullptr, Vehicle, locks ? locks : &Locks);
    }
    // Filtered rows stay in the list and are only hidden, so the item count alone does not tell
    // what is shown. The caption is the text of the first column, the time of the lock.
    static std::vector<std::string> Visible(const TKuvoListView& list) {
        std::vector<std::string> times;
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItem(i)->Visible())
                times.push_back(list.GetItem(i)->GetCaption());
        return times;
    }

    TVehicleData Vehicle{"013_B-XY123"};
    TVehicleLockList Locks;
};

TEST_F(VehicleLocksWindow, OpensWithAllRowsAndTheDaysOfTheLocks) {
    Run([&](TVehicleLocksForm& form) {
        EXPECT_EQ(form.CaptionLabel->Caption(), "Company locks of the following vehicle:");
        EXPECT_EQ(form.NameLabel->Caption(), "(D) B-XY 123");
        EXPECT_EQ(form.NameLabel->x(), form.CaptionLabel->x() + form.CaptionLabel->width() + 8);
        EXPECT_EQ(form.ListView->SortState(), 1u);
        EXPECT_EQ(
            Visible(*form.ListView),
            (std::vector<std::string>{"02.03.2026 - 06:00", "14.03.2026 - 08:15", "14.03.2026 - 17:00"}));
        // The fields open with the days of the earliest and the latest lock, so the filter hides
        // nothing at first.
        EXPECT_EQ(form.FromDay(), int(EncodeDate(2026, 3, 2)));
        EXPECT_EQ(form.ToDay(), int(EncodeDate(2026, 3, 14)));
        EXPECT_EQ(form.FromEdit->MinDate(), EncodeDate(2005, 1, 1));
        EXPECT_EQ(form.ToEdit->MaxDate(), std::floor(Date()));
        std::vector<std::string> captions;
        for (int i = 0; i < form.ListView->GetSectionCount(); ++i)
            captions.push_back(form.ListView->GetSection(i)->Caption());
        EXPECT_EQ(captions, (std::vector<std::string>{"Date", "Company", "Card", "Status"}));
    });
}

TEST_F(VehicleLocksWindow, WithoutLocksTheFieldsStayEmpty) {
    // An empty list is passed by address, since a null pointer would make Run() fall back on the
    // fixture's three locks.
    const TVehicleLockList none;
    Run(
        [&](TVehicleLocksForm& form) {
            EXPECT_EQ(form.ListView->GetItemCount(), 0);
            EXPECT_EQ(form.FromDay(), 0);
            EXPECT_EQ(form.ToDay(), 0);
        },
        true, &none);
}

TEST_F(VehicleLocksWindow, ChangedDaysCoupleAndFilter) {
    Run([&](TVehicleLocksForm& form) {
        const double day14 = EncodeDate(2026, 3, 14);
        form.FromEdit->SetADate(day14);
        // The handler is called by hand after each SetADate(), so the test does not depend on the
        // setter raising it.
        form.FromEdit->OnDateChanged(day14);
        EXPECT_EQ(Visible(*form.ListView),
                  (std::vector<std::string>{"14.03.2026 - 08:15", "14.03.2026 - 17:00"}));
        // From after To moves To along, To before From moves From.
        const double day20 = EncodeDate(2026, 3, 20);
        // From moves to the 20th, past To on the 14th, so To becomes the 20th as well and no lock
        // falls on that single day.
        form.FromEdit->SetADate(day20);
        form.FromEdit->OnDateChanged(day20);
        EXPECT_EQ(form.ToDay(), int(day20));
        EXPECT_TRUE(Visible(*form.ListView).empty());
        const double day2 = EncodeDate(2026, 3, 2);
        // Now To lies before From, so From drops to the 2nd and the one lock of that day comes
        // back.
        form.ToEdit->SetADate(day2);
        form.ToEdit->OnDateChanged(day2);
        EXPECT_EQ(form.FromDay(), int(day2));
        EXPECT_EQ(Visible(*form.ListView), (std::vector<std::string>{"02.03.2026 - 06:00"}));
    });
}

TEST_F(VehicleLocksWindow, LayoutColumnsAndSizes) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct TCase {
        int Width, Height, ShownWidth, ShownHeight;
    } cases[] = {{600, 300, 800, 400}, {5000, 450, screen.width(), 450}};
    for (const TCase& c : cases) {
        // Written before Run() builds its form, which takes its opening size from these values.
        RegWriteInteger("VehLocksWidth", c.Width);
        RegWriteInteger("VehLocksHeight", c.Height);
        Run([&](TVehicleLocksForm& form) {
            EXPECT_EQ(form.width(), c.ShownWidth);
            EXPECT_EQ(form.height(), c.ShownHeight);
            EXPECT_EQ(form.TitlePanel->height(), TPeriodListForm::TitleHeight);
            EXPECT_EQ(form.CloseButton->x(), form.BottomPanel->width() - 136);
            EXPECT_EQ(form.PrintButton->x(), form.BottomPanel->width() - 256);
            // Visible only where a printer is installed, so the expectation follows the machine
            // the test runs on.
            EXPECT_EQ(form.PrintButton->isVisible(), !ProgramPrinters().empty());
            const QFontMetrics metrics(form.ListView->font());
            // The status column fits the wider of its two texts plus 24 pixels. Measuring with the
            // list's own font keeps the check valid whatever font is in use.
            const int status = std::max(metrics.horizontalAdvance("Company lock activated"),
                                        metrics.horizontalAdvance("Company lock disabled"));
            EXPECT_EQ(form.ListView->GetSection(0)->Width(), 120);
            EXPECT_EQ(form.ListView->GetSection(2)->Width(), 150);
            EXPECT_EQ(form.ListView->GetSection(3)->Width(), status + 24);
            int sum = 0;
            for (int i = 0; i < 4; ++i)
                sum += form.ListView->GetSection(i)->Width();
            // The company column has no fixed width to check; it takes what the other three leave,
            // so the sum comes close to the list's width.
            EXPECT_NEAR(sum, form.ListView->width(), 20);
        });
    }
}

TEST_F(VehicleLocksWindow, KeysAndTheTitleClose) {
    Run(
        [&](TVehicleLocksForm& form) {
            // The first Down selects row 0 and the second row 1, so the list opens without a
            // selection.
            test::PressKey(&form, Qt::Key_Down);
            test::PressKey(&form, Qt::Key_Down);
            EXPECT_EQ(form.ListView->GetItemIndex(), 1);
            test::PressKey(&form, Qt::Key_Up);
            EXPECT_EQ(form.ListView->GetItemIndex(), 0);
            // F1 must leave the window open; Escape then closes it, and with `close` false nothing
            // else would.
            test::PressKey(&form, Qt::Key_F1);
            EXPECT_TRUE(form.isVisible());
            test::PressKey(&form, Qt::Key_Escape);
        },
        false);
    // Closing from the title also ends Execute() with true.
    EXPECT_TRUE(Run([](TVehicleLocksForm& form) { form.TitlePanel->OnCloseClicked(); }, false));
}

// The words of the printout's first page; the page count in `pages`.
std::vector<test::TPdfWord> Printed(TVehicleLocksForm& form, const std::filesystem::path& pdf, int& pages) {
    TPrintPreview preview;
    preview.BeginDoc();
    form.BuildPages(preview);
    preview.EndDoc();
    // The count is read after EndDoc() and then serves as the last page to save, so the PDF holds
    // the whole printout although only page 1 is read back.
    pages = preview.TotalPages();
    EXPECT_TRUE(preview.SaveToPdf(QString::fromStdString(pdf.string()), 1, pages));
    return test::PdfWords(pdf, 1);
}

std::vector<QString> Texts(const std::vector<test::TPdfWord>& words) {
    // Keeps repeated words, so a caller can count how often one is printed.
    std::vector<QString> texts;
    for (const test::TPdfWord& word : words)
        texts.push_back(word.Text);
    return texts;
}

TEST_F(VehicleLocksWindow, PrintsTheVisibleRowsUnderThePeriodBand) {
    const std::filesystem::path pdf = FRoot.Path() / "locks.pdf";
    Run([&](TVehicleLocksForm& form) {
        const double day14 = EncodeDate(2026, 3, 14);
        // Hides the lock of 2 March, so the printout can be told from one of the full list.
        form.FromEdit->SetADate(day14);
        form.FromEdit->OnDateChanged(day14);
        int pages = 0;
        const std::vector<test::TPdfWord> words = Printed(form, pdf, pages);
        EXPECT_EQ(pages, 1);
        const std::vector<QString> texts = Texts(words);
        // Counts whole words, not parts of them. "Hafenstr." is expected once because the 17:00
        // lock has no address.
        const auto has = [&](const char* text) { return std::count(texts.begin(), texts.end(), text); };
        EXPECT_EQ(test::PdfTitle(pdf), "Company locks of (D) B-XY 123");
        EXPECT_EQ(has("Period:"), 1);
        EXPECT_EQ(has("14.03.2026"), 4); // the period's two days and the two rows
        EXPECT_EQ(has("06:00"), 0);      // the hidden row of the 2nd
        EXPECT_EQ(has("Hafenstr."), 1);
        EXPECT_EQ(has("activated"), 1);
        EXPECT_EQ(has("disabled"), 1);
        // The status box ends at the right margin (its caption centred in it), its texts 1 mm
        // inside its left edge.
        const auto word = [&](const char* text, double minLeft = 0) {
            // Takes the first match at or right of minLeft, for words that stand on the page more
            // than once. The word has to be on the page, as the result is dereferenced directly.
            return *std::find_if(words.begin(), words.end(),
                                 [&](const auto& w) { return w.Text == text && w.Box.left() >= minLeft; });
        };
        const test::TPdfWord status = word("Status");
        // The caption is centred, so its centre c lies halfway between the box's left edge and the
        // right margin at 2000, which gives 2c - 2000. A centre at 1800 would put the left edge at
        // 1600.
        const double boxLeft = 2 * status.Box.center().x() - 2000;
        // The bound skips the column header "Company" further left and finds the first word of the
        // status text. 1 mm is 10 units here, with 5 allowed either way.
        EXPECT_NEAR(word("Company", boxLeft - 5).Box.left(), boxLeft + 10, 5);
        EXPECT_NEAR(word("Time").Box.top(), status.Box.top(), 3);

        // A period without locks: the band and the column header only.
        const double day20 = EncodeDate(2026, 3, 20);
        // To follows From to the 20th, so the period is one day without locks.
        form.FromEdit->SetADate(day20);
        form.FromEdit->OnDateChanged(day20);
        const std::vector<QString> empty = Texts(Printed(form, pdf, pages));
        EXPECT_EQ(pages, 1);
        // The header still has to be printed and the page count stays at 1, so an empty period
        // gives a page and not an empty document.
        EXPECT_NE(std::find(empty.begin(), empty.end(), "Status"), empty.end());
        EXPECT_EQ(std::find(empty.begin(), empty.end(), "activated"), empty.end());
    });
}

} // namespace
} // namespace qelm
