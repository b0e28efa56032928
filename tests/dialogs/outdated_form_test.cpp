/*
 * Drives the window for outdated files against real files below the sandbox root and checks what
 * it leaves behind: the files on disk, the stored mode and the rows of its list. The fixture
 * writes one card file and one unit file, describes both in entries, and answers the folder
 * question through FolderDialogHook with whatever picked holds. Execute runs the window to its
 * end, so clicks are handed to WhenReady beforehand and happen while the window is visible. A
 * callback that leaves the window open closes it itself, or Execute would not come back.
 */
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "dialogs/outdated_form.h"
#include "platform/shell/folder_dialog.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/dialogs/dialog_sandbox.h"
#include "ui/xelt_message.h"
#include <filesystem>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::WhenReady;

class OutdatedWindow : public test::TDialogSandbox {
protected:
    void SetUp() override {
        TDialogSandbox::SetUp();
        PlaceFiles();
        // The third value is 41000 for the card and 0 for the unit, which gives the row test one
        // row with a date and one with dashes.
        entries = {{"C_OLD_CARD_2012.DDD", true, 41000, "013_DF000001234560"},
                   {"M_OLD_UNIT_2012.DDD", false, 0, "013_B-XY123"}};
        // Reads picked when the dialog is asked for, not here, so a test may set it at any time
        // before the click. The comma assigns the folder first and then returns true, as if the
        // user had confirmed.
        FolderDialogHook = [this](const std::string&, std::string& chosen) { return chosen = picked, true; };
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be gone before the fixture is.
        FolderDialogHook = nullptr;
        TDialogSandbox::TearDown();
    }
    // Puts both files back and drops the backup folder, so a loop can call it again after a round
    // that deleted or moved them.
    void PlaceFiles() {
        fs::remove_all(Folders.Root / "backup");
        test::WriteBytes(Folders.Root / "d1/C_Files/C_OLD_CARD_2012.DDD", std::vector<std::uint8_t>{1});
        test::WriteBytes(Folders.Root / "d1/M_Files/M_OLD_UNIT_2012.DDD", std::vector<std::uint8_t>{2});
    }
    // Runs the window; `act` clicks what the user would.
    bool Run(const std::function<void(TOutdatedForm&)>& act) {
        // Registered before Execute because nothing after that call runs until the window has
        // closed.
        WhenReady([this] { return form.isVisible(); },
                  [&] {
                      act(form);
                      // A successful delete or move may already have closed the window; only one
                      // still open needs the button.
                      if (form.isVisible())
                          form.CloseButtonClick();
                  });
        return form.Execute(nullptr, entries);
    }
    // Call it before the click that raises the question: it waits for the question form to exist
    // and then presses its yes button.
    static void AnswerYes() {
        WhenReady([] { return QuestionBox.Form != nullptr; }, [] { QuestionBox.Form->JaKnopf->OnClick(); });
    }

    TOutdatedForm form;
    std::vector<TOutdatedEntry> entries;
    std::string picked;
};

TEST_F(OutdatedWindow, ActionAndBoxSetTheStandingMode) {
    struct TCase {
        const char* Name;
        int Action; // 0 close, 1 delete, 2 move
        bool Box;
        bool Result;
        int Mode;
    } cases[] = {
        {"close", 0, false, false, 0},     {"close, box", 0, true, false, 1}, {"delete", 1, false, true, 0},
        {"delete, box", 1, true, true, 2}, {"move, box", 2, true, true, 3},
    };
    // The stored mode carries over from case to case. The second case leaves 1, so the 0 expected
    // after the plain delete shows that a clear box resets the mode and does not merely leave it
    // alone.
    for (const TCase& c : cases) {
        PlaceFiles();
        picked = (Folders.Root / "backup").string();
        TOutdatedForm window;
        WhenReady([&] { return window.isVisible(); },
                  [&] {
                      EXPECT_EQ(window.ListView->GetItemCount(), 2);
                      EXPECT_TRUE(window.DeleteButton->isEnabled());
                      window.AutoBox->SetChecked(c.Box);
                      if (c.Action == 1) {
                          AnswerYes();
                          window.DeleteButton->OnClick();
                      } else if (c.Action == 2) {
                          window.MoveButton->OnClick();
                      }
                      if (window.isVisible())
                          window.CloseButtonClick();
                  });
        EXPECT_EQ(window.Execute(nullptr, entries), c.Result) << c.Name;
        EXPECT_EQ(Settings->HandleOutdatedFiles, c.Mode) << c.Name;
        // The default of -1 tells a value that was never written from a stored 0.
        EXPECT_EQ(RegReadInteger("HandleOutdatedFiles", -1), c.Mode) << c.Name;
        const bool removed = c.Action != 0;
        EXPECT_EQ(fs::exists(Folders.Root / "d1/C_Files/C_OLD_CARD_2012.DDD"), !removed) << c.Name;
        if (c.Action == 2) {
            // The folder is kept with a closing slash although the dialog returned it without one,
            // and the files are sorted into C and M below it.
            EXPECT_EQ(Settings->DataBackupFolder, picked + "/");
            EXPECT_TRUE(fs::exists(Folders.Root / "backup/C/C_OLD_CARD_2012.DDD"));
            EXPECT_TRUE(fs::exists(Folders.Root / "backup/M/M_OLD_UNIT_2012.DDD"));
        }
    }
}

TEST_F(OutdatedWindow, MoveIntoAnArchiveFolderIsRefused) {
    picked = Folders.CFiles();
    std::string error;
    const bool result = Run([&](TOutdatedForm& f) {
        // Armed before the click, since the message box has to be closed while the click is still
        // being handled. The caption is copied first, as the form may not be usable after closing.
        WhenReady([] { return MsgBox.Form != nullptr; },
                  [&] {
                      error = MsgBox.Form->Labels[0]->Caption();
                      MsgBox.CloseCurrent();
                  });
        f.MoveButton->OnClick();
        // A refusal leaves the window open for another choice; Run then closes it, which gives the
        // false result.
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(error, "The outdated files cannot be moved into one of the archive or backup folders.");
    EXPECT_TRUE(fs::exists(Folders.Root / "d1/C_Files/C_OLD_CARD_2012.DDD"));
}

TEST_F(OutdatedWindow, AFileThatCannotMoveKeepsItsRowAndStaysUnmarked) {
    picked = (Folders.Root / "backup").string();
    // A directory with the card file's own name, and not empty, sits at its destination, so that
    // move fails while the one for the unit file goes through.
    fs::create_directories(Folders.Root / "backup/C/C_OLD_CARD_2012.DDD/x");
    int rowsLeft = -1;
    Run([&](TOutdatedForm& f) {
        f.MoveButton->OnClick();
        // Counted while the window is open; the -1 above would show that the callback never got
        // here.
        rowsLeft = f.ListView->GetItemCount();
    });
    EXPECT_EQ(rowsLeft, 1);
    EXPECT_TRUE(fs::exists(Folders.Root / "d1/C_Files/C_OLD_CARD_2012.DDD"));
    EXPECT_FALSE(fs::exists(Folders.Root / "d1/M_Files/M_OLD_UNIT_2012.DDD"));
}

TEST_F(OutdatedWindow, RowsShowTheDateOrDashes) {
    Run([](TOutdatedForm& f) {
        // A failed ASSERT leaves only this lambda, so Run still closes the window.
        ASSERT_EQ(f.ListView->GetItemCount(), 2);
        EXPECT_EQ(f.ListView->GetItem(1)->Texts()[1], "---");
        EXPECT_NE(f.ListView->GetItem(0)->Texts()[1], "---");
        EXPECT_EQ(f.WarningLabel->Caption(), "Warning:");
        EXPECT_EQ(f.WarningText->x(), f.WarningLabel->x() + f.WarningLabel->width() + 6);
    });
}

} // namespace
} // namespace qelm
