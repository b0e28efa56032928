/*
 * Drives the synchronisation window and its two entry editors through their real widgets and
 * checks what they show, ask, report and save. SyncDialog keeps both target lists in files under
 * the sandbox root, so a test can save targets, let the form load them, press buttons and then
 * read the files back. Messages and questions end up in TUserRecord, which also supplies the
 * answers. Execute blocks while a window is open, so a test first hands its steps to WhenReady and
 * only then opens the window; those steps must also close it.
 */
#include "controls/jaqo_edit.h"
#include "controls/skin_images.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_radio_button.h"
#include "controls/zeq_simple_title_panel.h"
#include "dialogs/sync_edit_dir_form.h"
#include "dialogs/sync_edit_ftp_form.h"
#include "dialogs/sync_target_list.h"
#include "dialogs/synchronize_form.h"
#include "platform/shell/folder_dialog.h"
#include "platform/system/special_folders.h"
#include "platform/ui/open_dialogs.h"
#include "startup/atomic_file.h"
#include "tests/controls/render.h"
#include "tests/dialogs/dialog_sandbox.h"
#include "tests/dialogs/sync_fixture.h"
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <cerrno>
#include <cstring>
#include <deque>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::PixelAt;
using test::PressKey;
using test::WhenReady;

// The boxes, questions and help topics of the windows, recorded; questions answer Yes unless
// told otherwise.
struct TUserRecord {
    std::vector<std::string> Errors, Infos, Questions, Help;
    std::deque<bool> Answers;

    // The callbacks hold a pointer to this record, so it has to outlive every form that was given
    // them.
    TOptionsUser User() {
        return {[this](const std::string& text) { Errors.push_back(text); },
                {},
                [this](const std::string& text) { Infos.push_back(text); },
                [this](const std::string& text, bool) {
                    // Answers are used up from the front, one per question, and an empty queue
                    // means Yes. With {false, true} the first question gets No, the second Yes,
                    // and a third would get Yes again.
                    Questions.push_back(text);
                    const bool answer = Answers.empty() || Answers.front();
                    if (!Answers.empty())
                        Answers.pop_front();
                    return answer;
                },
                [this](const std::string& topic) { Help.push_back(topic); }};
    }
};

// Sends one key press per character with key code 0 and only the text set, so the characters pass
// through the widget's own key handling, unlike text set directly.
void Type(QWidget* widget, const QString& text) {
    widget->setFocus();
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
    }
}

class SyncDialog : public test::TDialogSandbox {
protected:
    // The base class goes first because the file paths are built from its Folders. The form gets
    // its own files here, before a test lets it load anything.
    void SetUp() override {
        TDialogSandbox::SetUp();
        Form = std::make_unique<TSynchronizeForm>(Record.User());
        Form->DirFile = (Folders.Root / "dirs.dat").string();
        Form->FtpFile = (Folders.Root / "ftps.dat").string();
    }
    // The form goes before the sandbox it works in. The hook is global and may hold references to
    // locals of the finished test, so it must not survive into the next one.
    void TearDown() override {
        Form.reset();
        FolderDialogHook = nullptr;
        TDialogSandbox::TearDown();
    }
    // Saves numbered targets to both files and lets Prepare load them, so the form starts from the
    // files as it would in use. WithTargets(2, 0) gives "Stick 0" and "Stick 1" and an empty FTP
    // list.
    void WithTargets(int dirs, int ftps) {
        std::vector<TDirEntry> dirTargets;
        for (int i = 0; i < dirs; ++i)
            dirTargets.push_back(
                {"Stick " + std::to_string(i), "/media/stick" + std::to_string(i) + "/", 1, true});
        // A size_t does not convert to TFtpEntry, so the braces pick the count constructor and
        // make this many default entries, of which only the name is filled in.
        std::vector<TFtpEntry> ftpTargets{std::size_t(ftps)};
        for (int i = 0; i < ftps; ++i)
            ftpTargets[std::size_t(i)].Name = "Server " + std::to_string(i);
        SaveDirTargets(Form->DirFile, dirTargets);
        SaveFtpTargets(Form->FtpFile, ftpTargets);
        Form->Prepare();
    }
    // Refreshes both button groups explicitly, so a test can also check that a selection in one
    // list leaves the buttons of the other alone.
    void Select(TSyncTargetList* list, int index) {
        list->SetItemIndex(index);
        Form->UpdateDirButtons();
        Form->UpdateFtpButtons();
    }

    // Declared before Form, and therefore destroyed after it, because the form's callbacks point
    // into this record.
    TUserRecord Record;
    std::unique_ptr<TSynchronizeForm> Form;
};

TEST_F(SyncDialog, RowsDrawNameModeAndPlaceOnTheSelectionOrWhite) {
    WithTargets(2, 0);
    Form->DirListBox->resize(320, 116);
    Select(Form->DirListBox, 1);
    const QImage image = test::Render(*Form->DirListBox);
    // Rows are 28 high, so row 1 covers y 28 to 55. Two rows end at 56, which leaves y 100 on the
    // empty part of the 116 high list.
    const TRect row1 = Form->DirListBox->ItemRect(1);
    EXPECT_EQ(row1.Top, 28);
    EXPECT_EQ(row1.Height(), 28);
    // The selection strip of 17 rows stretched over 28: its first and last row at the row's ends.
    const TBitmap& strip = SkinImages().SelectionGradient;
    // Column 310 lies far to the right of the texts, so these samples see only the background.
    EXPECT_EQ(PixelAt(image, 310, 28), strip.Pixel(0, 0));
    EXPECT_EQ(PixelAt(image, 310, 55), strip.Pixel(0, 16));
    EXPECT_EQ(PixelAt(image, 310, 5), clWhite);
    EXPECT_EQ(PixelAt(image, 310, 100), clWhite);
    // Name in black from (4, 2), the place in grey from (4, 15).
    const QRect black = test::BoundsOfOther(image, clWhite, QRect(0, 0, 320, 14));
    EXPECT_GE(black.left(), 4);
    EXPECT_LE(black.left(), 6);
    EXPECT_GE(black.top(), 2);
    const QRect grey = test::BoundsOfOther(image, clWhite, QRect(0, 14, 40, 14));
    EXPECT_GE(grey.left(), 4);
    EXPECT_GE(grey.top(), 15);
    EXPECT_EQ(TSyncTargetList::ModeLeft(row1, 50), 62);
    // The place is drawn 15 below the top of its row: 28 + 15 = 43.
    EXPECT_EQ(TSyncTargetList::PlacePoint(row1), (TPoint{4, 43}));
}

TEST_F(SyncDialog, ButtonsFollowTheSelectionAndDeleteMovesIt) {
    WithTargets(3, 1);
    // Edit, delete and sync of one group, in this order; the add button is left out because it
    // needs no selection.
    auto groupEnabled = [&](bool dir) {
        return dir ? std::vector<bool>{Form->DirEditButton->isEnabled(), Form->DirDelButton->isEnabled(),
                                       Form->DirSyncButton->isEnabled()}
                   : std::vector<bool>{Form->FtpEditButton->isEnabled(), Form->FtpDelButton->isEnabled(),
                                       Form->FtpSyncButton->isEnabled()};
    };
    // Loading the lists selects nothing, so the three buttons that act on an entry start disabled.
    EXPECT_EQ(groupEnabled(true), std::vector<bool>(3, false));
    EXPECT_TRUE(Form->DirAddButton->isEnabled());
    Select(Form->DirListBox, 2);
    EXPECT_EQ(groupEnabled(true), std::vector<bool>(3, true));
    EXPECT_EQ(groupEnabled(false), std::vector<bool>(3, false));

    // No answer is queued, so the question gets Yes. Entry 2 was the last of three, so the
    // selection steps back to 1, and the file already holds the shorter list.
    Form->DirDelButton->OnClick();
    EXPECT_EQ(Record.Questions, std::vector<std::string>{"Do you really want to delete this entry?"});
    EXPECT_EQ(Form->DirListBox->ItemIndex(), 1);
    EXPECT_EQ(LoadDirTargets(Form->DirFile).size(), 2u);

    // A No leaves the list at two entries. It also uses up the queued answer, so the FTP deletion
    // below is confirmed again.
    Record.Answers = {false};
    Form->DirDelButton->OnClick();
    EXPECT_EQ(Form->DirTargets.size(), 2u);

    // Deleting the only entry leaves nothing to move to: the index becomes -1 and the group is
    // disabled.
    Select(Form->FtpListBox, 0);
    Form->FtpDelButton->OnClick();
    EXPECT_EQ(Form->FtpListBox->Count(), 0);
    EXPECT_EQ(Form->FtpListBox->ItemIndex(), -1);
    EXPECT_EQ(groupEnabled(false), std::vector<bool>(3, false));
    EXPECT_TRUE(LoadFtpTargets(Form->FtpFile).empty());
}

TEST_F(SyncDialog, KeysCloseExceptDuringARun) {
    WithTargets(1, 0);
    // Return and Escape each get a full pass, since both must be ignored during a run and close
    // the window after it.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool closed = false;
        WhenReady([&] { return Form->isVisible(); },
                  [&] {
                      // From here until EndRun the key, the title bar's close button and a plain
                      // close() must all leave the window open, with the cancel button as the
                      // enabled way out.
                      Form->BeginRun();
                      PressKey(Form.get(), key);
                      Form->TitleBar->OnCloseClicked();
                      Form->close();
                      EXPECT_TRUE(Form->isVisible());
                      EXPECT_TRUE(Form->ProgressCancelButton->isEnabled());
                      EXPECT_FALSE(Form->CloseButton->isEnabled());
                      EXPECT_FALSE(Form->DirAddButton->isEnabled());
                      EXPECT_FALSE(Form->FtpAddButton->isEnabled());
                      // SetItemIndex followed by OnSelect stands for a click on the row. The
                      // buttons stay disabled during the run, but the selection is kept, so EndRun
                      // enables them for it.
                      Form->DirListBox->SetItemIndex(0);
                      Form->DirListBox->OnSelect();
                      EXPECT_FALSE(Form->DirEditButton->isEnabled()) << "a click during the run";
                      Form->EndRun();
                      EXPECT_TRUE(Form->DirEditButton->isEnabled());
                      PressKey(Form.get(), Qt::Key_F1);
                      // Now the same key closes the window, which lets Execute below return.
                      PressKey(Form.get(), key);
                      closed = true;
                  });
        Form->Execute(nullptr);
        // Proves that the steps were really run and the window did not close for another reason.
        EXPECT_TRUE(closed);
        EXPECT_FALSE(Form->isVisible());
    }
    // One help topic for each of the two passes.
    EXPECT_EQ(Record.Help, (std::vector<std::string>{"67_usage_sync.htm", "67_usage_sync.htm"}));
}

// Runs the FTP editor on the entry and acts once it shows; the editor is cancelled afterwards
// unless `act` closed it.
bool RunFtpEditor(TUserRecord& record, TFtpEntry& entry, const std::function<void(TSyncEditFtpForm&)>& act) {
    TSyncEditFtpForm form(record.User());
    WhenReady([&] { return form.isVisible(); },
              [&] {
                  act(form);
                  // A failed check keeps the editor open, and Execute would then never return.
                  // Cancelling makes it return false, so a true result means that the steps
                  // themselves got the entry accepted.
                  if (form.isVisible())
                      form.AbbruchKnopfClick();
              });
    return form.Execute(nullptr, entry);
}

TEST(SyncEditFtp, OkChecksTheFieldsInOrder) {
    const char* texts[] = {
        "Please enter the name of this connection.", "Please enter the name of the FTP server.",
        "Please enter the name of the folder on the FTP server, in which the data is stored.",
        "Please enter a user name for this FTP server.", "Please enter the password."};
    TUserRecord record;
    TFtpEntry entry;
    EXPECT_FALSE(RunFtpEditor(record, entry, [&](TSyncEditFtpForm& f) {
        TJaqoEdit* edits[] = {f.EditFTPName, f.EditFTPServer, f.EditFTPFolder, f.EditFTPUserName,
                              f.EditFTPPassword};
        // Each pass presses OK, expects the complaint about the first unfilled field and then
        // fills just that field, so the next OK gets exactly one field further.
        for (int i = 0; i < 5; ++i) {
            f.OKKnopfClick();
            // A failed ASSERT leaves only this lambda; RunFtpEditor still cancels the form
            // afterwards.
            ASSERT_EQ(record.Errors.size(), std::size_t(i + 1));
            EXPECT_EQ(record.Errors.back(), texts[i]);
            EXPECT_EQ(f.focusWidget(), edits[i]) << i;
            // The password gets three blanks instead of a letter, so the sixth OK repeats the
            // fifth message and the count reaches 6.
            edits[i]->SetTextUTF8(i == 4 ? "   " : "x");
        }
        f.OKKnopfClick();
        EXPECT_EQ(record.Errors.back(), texts[4]) << "blanks are no password";
        EXPECT_EQ(record.Errors.size(), 6u);
    }));
}

TEST(SyncEditFtp, TakesWhatWasTyped) {
    struct TCase {
        const char* Name;
        std::function<void(TSyncEditFtpForm&)> Act;
        std::function<void(const TFtpEntry&)> Check;
    } cases[] = {
        {"password kept with blanks, texts trimmed",
         [](TSyncEditFtpForm& f) {
             f.EditFTPName->SetTextUTF8("  office ");
             f.EditFTPPassword->SetTextUTF8(" se cret ");
         },
         [](const TFtpEntry& e) {
             EXPECT_EQ(e.Name, "office");
             EXPECT_EQ(e.Password, " se cret ");
         }},
        {"typed and pasted letters never reach the port",
         [](TSyncEditFtpForm& f) {
             // The field starts with 21 from the entry and is emptied first. Typing 2a1b leaves
             // 21, and pasting x0 adds just the 0, which gives 210; a paste refused as a whole
             // would leave 21.
             f.EditFTPPort->SetTextUTF8("");
             Type(f.EditFTPPort, "2a1b");
             QApplication::clipboard()->setText("x0");
             f.EditFTPPort->Paste();
         },
         [](const TFtpEntry& e) { EXPECT_EQ(e.Port, 210); }},
        {"an emptied port becomes 21", [](TSyncEditFtpForm& f) { f.EditFTPPort->SetTextUTF8(""); },
         [](const TFtpEntry& e) { EXPECT_EQ(e.Port, 21); }},
        {"port 0", [](TSyncEditFtpForm& f) { f.EditFTPPort->SetTextUTF8("0"); },
         [](const TFtpEntry& e) { EXPECT_EQ(e.Port, 0); }},
        {"port 99999", [](TSyncEditFtpForm& f) { f.EditFTPPort->SetTextUTF8("99999"); },
         [](const TFtpEntry& e) { EXPECT_EQ(e.Port, 99999); }},
        {"the delete box only with download only, its tick kept while disabled",
         [](TSyncEditFtpForm& f) {
             // The tick is set while download only is chosen and must survive the change to both
             // ways, so the saved entry has DeleteAfterDownload set although its mode is
             // SyncBothWays.
             EXPECT_FALSE(f.DeleteFilesFromServerCB->isEnabled());
             f.rbDownload->SetChecked(true);
             EXPECT_TRUE(f.DeleteFilesFromServerCB->isEnabled());
             f.DeleteFilesFromServerCB->SetChecked(true);
             f.rbSync->SetChecked(true);
             EXPECT_FALSE(f.DeleteFilesFromServerCB->isEnabled());
         },
         [](const TFtpEntry& e) {
             EXPECT_TRUE(e.DeleteAfterDownload);
             EXPECT_EQ(e.Mode, SyncBothWays);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TUserRecord record;
        // Every field is filled, so OK passes all checks and a case differs only in what its own
        // steps change.
        TFtpEntry entry{"n", "ftp.example", 21, "qelm", "user", "pw"};
        EXPECT_TRUE(RunFtpEditor(record, entry, [&](TSyncEditFtpForm& f) {
            c.Act(f);
            // Return accepts the editor and closes it, so RunFtpEditor has nothing to cancel and
            // returns true.
            PressKey(&f, Qt::Key_Return);
        }));
        EXPECT_TRUE(record.Errors.empty());
        c.Check(entry);
    }
}

TEST_F(SyncDialog, FolderEditorChecksAndBrowses) {
    TSyncEditDirForm form(Record.User());
    TDirEntry entry;
    std::string started;
    // Takes the place of the system's folder dialog: notes the folder it was asked to start in and
    // reports a chosen one.
    FolderDialogHook = [&](const std::string& start, std::string& chosen) {
        started = start;
        chosen = (Folders.Root / "chosen").string();
        return true;
    };
    WhenReady([&] { return form.isVisible(); },
              [&] {
                  form.OKKnopfClick();
                  EXPECT_EQ(Record.Errors, std::vector<std::string>{"Please enter the name of this folder."});
                  EXPECT_EQ(form.focusWidget(), form.EditDirName);
                  form.EditDirName->SetTextUTF8("Stick");
                  form.OKKnopfClick();
                  EXPECT_EQ(Record.Errors.back(), "Please select a folder.");
                  EXPECT_EQ(form.focusWidget(), form.EditDirFolder);

                  // With the folder field still empty, browsing starts in the documents folder.
                  // The chosen path is entered with a slash at its end.
                  form.BrowseButton->OnClick();
                  EXPECT_EQ(started, DocumentsFolder());
                  EXPECT_EQ(form.EditDirFolder->TextUTF8(), (Folders.Root / "chosen/").string());
                  // The folder is created first, so this covers a typed path that exists: browsing
                  // must start there.
                  fs::create_directories(Folders.Root / "typed");
                  form.EditDirFolder->SetTextUTF8((Folders.Root / "typed").string());
                  form.BrowseButton->OnClick();
                  EXPECT_EQ(started, (Folders.Root / "typed").string());

                  form.EditDirFolder->SetTextUTF8("/no/such/folder");
                  // The first OK is answered No, which keeps the editor open with the folder field
                  // focused; the second is answered Yes and closes it.
                  Record.Answers = {false, true};
                  form.OKKnopfClick();
                  EXPECT_EQ(Record.Questions,
                            std::vector<std::string>{"Das angegebene Verzeichis existiert "
                                                     "nicht.|Wollen Sie den Eintrag trotzdem "
                                                     "übernehmen?"});
                  EXPECT_EQ(form.focusWidget(), form.EditDirFolder);
                  EXPECT_TRUE(form.isVisible());
                  form.OKKnopfClick();
              });
    EXPECT_TRUE(form.Execute(nullptr, entry));
    EXPECT_EQ(entry.Name, "Stick");
    // The path is saved as typed, without the slash that browsing adds.
    EXPECT_EQ(entry.Path, "/no/such/folder");
}

TEST_F(SyncDialog, AListThatCannotBeWrittenIsToldAndStaysAsShown) {
    WithTargets(2, 1);
    Select(Form->DirListBox, 0);
    // Writes to /dev/full fail with ENOSPC on Linux, so both deletions change the list on screen
    // but cannot save it.
    RedirectAtomicWrites("/dev/full");
    Form->DirDelButton->OnClick();
    Select(Form->FtpListBox, 0);
    Form->FtpDelButton->OnClick();
    // Comes before the ASSERT, which would leave the test early and skip it.
    RedirectAtomicWrites("");
    ASSERT_EQ(Record.Errors.size(), 2u);
    for (const std::string& error : Record.Errors) {
        // The message has to name the file, hence the sandbox root in front, and give the system's
        // reason.
        EXPECT_TRUE(error.starts_with((Folders.Root / "").string())) << error;
        EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
    }
    EXPECT_EQ(Form->DirListBox->Count(), 1);
    EXPECT_EQ(LoadDirTargets(Form->DirFile).size(), 2u) << "the old file is kept";
    EXPECT_EQ(LoadFtpTargets(Form->FtpFile).size(), 1u);
}

TEST_F(SyncDialog, ARenamedTargetShowsItsNewNameAtOnce) {
    WithTargets(1, 0);
    Select(Form->DirListBox, 0);
    WhenReady(
        [] {
            // Both conditions are needed: the steps reach the editor through activeModalWidget,
            // which is null until the window is modal.
            return TOpenDialogs::Instance().IsOpen("TSyncEditDirForm") && QApplication::activeModalWidget();
        },
        [] {
            auto* editor = dynamic_cast<TSyncEditDirForm*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            editor->EditDirName->SetTextUTF8("Renamed");
            editor->OKKnopfClick();
        });
    // Blocks until the steps above have pressed OK, so the new name must be in the row, the item
    // text and the file as soon as it returns.
    Form->DirEditButton->OnClick();
    EXPECT_EQ(Form->DirListBox->RowOf(0).Name, "Renamed");
    EXPECT_EQ(Form->DirListBox->ItemText(0), "Renamed");
    ASSERT_EQ(LoadDirTargets(Form->DirFile).size(), 1u);
    EXPECT_EQ(LoadDirTargets(Form->DirFile)[0].Name, "Renamed");
}

} // namespace
} // namespace qelm

namespace qelm {
namespace {

TEST_F(SyncDialog, ExecuteTellsWhetherARunWroteIntoData) {
    const fs::path target = Folders.Root / "stick";
    test::WriteFileAt(target / "C_Files/c.ddd", "c", 1000);
    test::WriteFileAt(target / "Data/drv/d.xml", "d", 1000);
    const TDirEntry entry{"Stick", target.string() + "/", 2, true};
    Form->Archive = {(Folders.Root / "local/C_Files/").string(), (Folders.Root / "local/M_Files/").string(),
                     (Folders.Root / "local/Data/").string(), {}};
    // The order matters. The first pass copies only c.ddd; the second then finds it in the local
    // archive and copies only d.xml, so both report 1 file.
    for (bool withData : {false, true}) {
        SCOPED_TRACE(withData);
        TDirEntry run = entry;
        run.CMOnly = !withData;
        // Prepare is not called here, so Execute itself has to load the list just saved before row
        // 0 can be selected.
        SaveDirTargets(Form->DirFile, {run});
        WhenReady([&] { return Form->isVisible(); },
                  [&] {
                      Form->DirListBox->SetItemIndex(0);
                      Form->DirSyncButton->OnClick();
                      // The click returns only after the run has ended, so the window can be
                      // closed at once.
                      EXPECT_FALSE(Form->Running());
                      Form->CloseButton->OnClick();
                  });
        // The result is true only for the pass that copied into Data; a run that fetched just the
        // C file returns false.
        EXPECT_EQ(Form->Execute(nullptr), withData);
    }
    EXPECT_EQ(Record.Infos, (std::vector<std::string>{"Process successfully completed.|1 files copied.",
                                                      "Process successfully completed.|1 files copied."}));
    EXPECT_TRUE(fs::exists(Folders.Root / "local/Data/drv/d.xml"));
}

} // namespace
} // namespace qelm
