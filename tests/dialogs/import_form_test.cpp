/*
 * Opens the import window over the fixture's files and checks its rows, summary, layout, stored
 * sizes and reported counts. Execute does not return until the window closes, so a test first
 * registers its checks with WhenReady, which calls them once their condition holds, and only then
 * calls Execute. One of these callbacks has to close the window. Settings such as the root key are
 * made on the form before Execute.
 */
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "chrome/xelt_size_grip.h"
#include "controls/jaqo_label.h"
#include "controls/jaqo_progress_bar.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "dialogs/import_form.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "tests/controls/render.h"
#include "tests/dialogs/dialog_sandbox.h"
#include "tests/fixtures/test_pki.h"
#include <QStackedWidget>

namespace qelm {
namespace {

using test::WhenReady;

class ImportWindow : public test::TDialogSandbox {
protected:
    // Runs the window over the files; `look` sees it once the run has ended and may close it.
    bool Run(const std::vector<std::string>& files, const std::function<void(TImportForm&)>& look) {
        // Must be set before Execute, because the signatures of the files are checked against it
        // during the run.
        form.RootKey = test::TestPki().RootKey;
        // Collects every call, so a test can tell an event that never came from one that reported
        // zero counts.
        form.OnImportDone = [this](TImportForm*, int cards, int units) { done.push_back({cards, units}); };
        // Page 1 of the notebook shows the result. Waiting also for Busy to end makes sure the
        // rows are complete when `look` reads them.
        WhenReady([this] { return form.isVisible() && !form.Busy() && form.Notebook->currentIndex() == 1; },
                  [&] {
                      look(form);
                      form.CloseButtonClick();
                  });
        return form.Execute(nullptr, files);
    }
    // Asks the list's colour handler directly instead of reading pixels. The colour starts at 0,
    // the value of RGB(0, 0, 0), so a row the handler leaves alone reads as black.
    TColor RowColor(int row) {
        TColor color = 0;
        form.FImportListView->OnGetItemFontColor(nullptr, form.FImportListView->GetItem(row), color, 2);
        return color;
    }

    TImportForm form;
    std::vector<std::pair<int, int>> done;
};

TEST_F(ImportWindow, SixFilesListTheirRowsAndTheSummary) {
    const bool result = Run(Folders.SixFiles(), [&](TImportForm& f) {
        // An ASSERT that fails here leaves only this lambda; Run still clicks the close button
        // afterwards, so the test does not hang.
        ASSERT_EQ(f.FImportListView->GetItemCount(), 6);
        const TListViewItem* bad = f.FImportListView->GetItem(3);
        EXPECT_EQ(bad->GetCaption(), "C_bad.DDD");
        EXPECT_EQ(bad->Texts()[1], "Driver card");
        EXPECT_EQ(bad->Texts()[2],
                  "Incorrect signature: The signature of the record with the ID 0x0504 is not valid.");
        // Row by row: newly imported is green, already present black, not a valid file grey, wrong
        // signature red.
        EXPECT_EQ(RowColor(0), RGB(0, 128, 0));
        EXPECT_EQ(RowColor(1), RGB(0, 0, 0));
        EXPECT_EQ(RowColor(2), RGB(128, 128, 128));
        EXPECT_EQ(RowColor(3), RGB(255, 0, 0));
        // C_new and C_ext make the 2 driver cards and M_vu the one tachograph archive; C_known,
        // C_bad and x give one line each.
        EXPECT_EQ(f.ResultLabel->CaptionUTF8(),
                  "2 driver card archives successfully imported.<br>One tachograph archive successfully "
                  "imported.<br>One file was already present.<br>One files with incorrect signature not "
                  "imported.<br>One incorrect file ignored.");
        EXPECT_GT(f.ResultLabel->height(), 40);
        // The title panel grows with the summary and the notebook with the panel: a label 60 high
        // gives a panel of 104 and a notebook of 74.
        EXPECT_EQ(f.TitlePanel->height(), f.ResultLabel->height() + 44);
        EXPECT_EQ(f.Notebook->height(), f.TitlePanel->height() - 30);
        EXPECT_EQ(f.CloseButton->Caption(), "&Close");
    });
    EXPECT_TRUE(result);
    EXPECT_EQ(done, (std::vector<std::pair<int, int>>{{2, 1}}));
    // Two cards and one vehicle unit. The file already present is in neither list, as nothing was
    // copied for it.
    EXPECT_EQ(form.ArchivedFiles().size(), 3u);
    EXPECT_EQ(form.CopiedSources().size(), 3u);
}

// A cell shows its text whole while the text is narrower than the column by 10 pixels; a column
// widens no further than a stored width may go.
TEST_F(ImportWindow, KindAndStatusTextsFitTheirColumnsInEveryLanguage) {
    for (int language : {9, 7, 24}) {
        // Languages is shared beyond this test, so it is reset at the end and later tests do not
        // inherit the last language.
        Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, language);
        Languages->SelectLanguage(language);
        Run(Folders.SixFiles(), [&](TImportForm& f) {
            TKuvoListView& list = *f.FImportListView;
            for (int row = 0; row < list.GetItemCount(); ++row)
                for (int column : {1, 2}) {
                    const std::string& text = list.GetItem(row)->Texts()[column];
                    const int width = list.GetSection(column)->Width();
                    // A column that has reached 500 can grow no further, so its text may be cut
                    // and is not checked.
                    if (width < 500) {
                        EXPECT_LT(list.TextWidth(text) + 10, width) << language << ": " << text;
                    }
                }
        });
    }
    Languages.reset();
}

TEST_F(ImportWindow, CancelAfterTheSecondFileEndsWithoutSummaryOrEvent) {
    std::vector<std::string> files = Folders.SixFiles();
    // Leaves five files and makes the second one importable, so two files are really copied before
    // the cancel and three are still waiting.
    files.resize(5);
    files[1] = Folders.Source("C_ext.DDD");
    // The wait below needs the list at exactly 2 rows; rows shown in larger batches could jump
    // past that number.
    form.RowInterval = 0;
    form.RootKey = test::TestPki().RootKey;
    form.OnImportDone = [this](TImportForm*, int cards, int units) { done.push_back({cards, units}); };
    WhenReady([this] { return form.FImportListView->GetItemCount() == 2; },
              [this] {
                  // The same button cancels while the run is going and closes once it has ended,
                  // with its caption changing to match.
                  EXPECT_EQ(form.CloseButton->Caption(), "&Cancel");
                  form.CloseButtonClick();
              },
              true);
    EXPECT_FALSE(form.Execute(nullptr, files));
    EXPECT_EQ(form.FImportListView->GetItemCount(), 2);
    EXPECT_EQ(form.ResultLabel->CaptionUTF8(), "");
    EXPECT_TRUE(done.empty());
    // Cancelling does not undo anything: both files copied before it remain listed as copied.
    EXPECT_EQ(form.CopiedSources(), (std::vector<std::string>{files[0], files[1]}));
}

// Files are written and listed in batches; between two the window shows the rows and progress so far.
TEST_F(ImportWindow, RowsAndProgressShowDuringTheRun) {
    // One file 150 times over: the first is imported and the last is then found already present,
    // as the tags at the end show.
    const std::vector<std::string> files(150, Folders.Source("C_new.DDD"));
    form.RootKey = test::TestPki().RootKey;
    int rowsSeen = 0, progressSeen = 0;
    // Two waits are registered before Execute: this one takes its numbers in the middle of the
    // run, the next closes the window when the result page is up.
    WhenReady([this] { return form.Busy() && form.FImportListView->GetItemCount() > 0; },
              [&] {
                  rowsSeen = form.FImportListView->GetItemCount();
                  progressSeen = form.ProgressBar->Position();
              },
              true);
    WhenReady([this] { return !form.Busy() && form.Notebook->currentIndex() == 1; },
              [this] { form.CloseButtonClick(); });
    EXPECT_TRUE(form.Execute(nullptr, files));
    EXPECT_GT(rowsSeen, 0);
    // Fewer than 150 rows proves the window was updated before the end. Progress counts files, so
    // it equals the rows listed so far.
    EXPECT_LT(rowsSeen, 150);
    EXPECT_EQ(progressSeen, rowsSeen);
    ASSERT_EQ(form.FImportListView->GetItemCount(), 150);
    EXPECT_EQ(form.FImportListView->GetItem(0)->Tag, icImported);
    EXPECT_EQ(form.FImportListView->GetItem(149)->Tag, icPresent);
}

TEST_F(ImportWindow, EmptyListEndsAtOnceWithTheShortTitle) {
    Run({}, [](TImportForm& f) {
        EXPECT_EQ(f.ResultLabel->CaptionUTF8(), "");
        // With no text the panel keeps its least height; 84 equals the label's 40 plus the same 44
        // used with a summary.
        EXPECT_EQ(f.TitlePanel->height(), 84);
    });
    // The event still comes, once, with both counts at zero.
    EXPECT_EQ(done, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(ImportWindow, SizesAndColumnsFollowTheRegistryAndTheLayoutRules) {
    // One stored value is too large and one too small: 2000 is cut to 1500 and 100 raised to 400.
    RegWriteInteger("ImportDialogWidth", 2000);
    RegWriteInteger("ImportDialogHeight", 100);
    // Shows at the end that the callback ran; without it, a callback never called would let the
    // test pass with nothing checked.
    bool looked = false;
    WhenReady([this] { return form.isVisible(); },
              [&] {
                  looked = true;
                  EXPECT_EQ(form.size(), QSize(1500, 400));
                  const int listWidth = form.FImportListView->width();
                  // The first column's stored width is cut to 1000.
                  EXPECT_EQ(form.FImportListView->GetSection(0)->Width(), std::min(listWidth - 220, 1000));
                  EXPECT_EQ(form.FImportListView->GetSection(1)->Width(), 80);
                  EXPECT_EQ(form.FImportListView->GetSection(2)->Width(), 140);
                  EXPECT_EQ(form.TitlePanel->height(), 100);
                  const int wider = std::max(form.ProgressLabel->width(), form.CurrentFileLabel->width());
                  // The bar starts 8 pixels after the wider label, so both captions fit in any
                  // language: widths of 60 and 80 give 16 + 80 + 8 = 104. Its right edge keeps a
                  // margin of 16.
                  EXPECT_EQ(form.ProgressBar->x(), 16 + wider + 8);
                  EXPECT_EQ(form.ProgressBar->x() + form.ProgressBar->width(), form.TitlePanel->width() - 16);
                  EXPECT_EQ(form.ProgressLabel->Caption(), "Progress:");
                  EXPECT_EQ(form.CurrentFileLabel->Caption(), "Current file:");
                  test::SendMouse(form.TitlePanel, QEvent::MouseButtonDblClick, {200, 10});
                  EXPECT_TRUE(form.IsMaximized());
                  EXPECT_EQ(form.geometry(), MaximizedBounds(form));
                  EXPECT_FALSE(form.SizeGrip->Visible());
                  EXPECT_EQ(form.ProgressBar->x() + form.ProgressBar->width(), form.TitlePanel->width() - 16);
                  EXPECT_EQ(form.CloseButton->x(), form.BottomPanel->width() - 136);
                  // Back to normal size before the window closes; the size read from the registry
                  // at the end is the restored 1500 by 400, not the maximised one.
                  form.Restore();
              });
    // Adds the wait that closes the window and then executes; the callback above must be
    // registered before this call.
    Run({Folders.Source("x.DDD")}, [](TImportForm&) {});
    EXPECT_TRUE(looked);
    EXPECT_EQ(RegReadInteger("ImportDialogWidth", 0), 1500);
    EXPECT_EQ(RegReadInteger("ImportDialogHeight", 0), 400);
}

TEST_F(ImportWindow, EnterDuringTheResultClosesWithTrue) {
    form.RootKey = test::TestPki().RootKey;
    // The key goes to the form and not to the button, and Execute returns true just as after a
    // click on Close.
    WhenReady([this] { return form.isVisible() && form.Notebook->currentIndex() == 1; },
              [this] { test::PressKey(&form, Qt::Key_Return); });
    EXPECT_TRUE(form.Execute(nullptr, {Folders.Source("x.DDD")}));
}

} // namespace
} // namespace qelm
