/*
 * Tests the window that lists signature problems: header, rows, column widths, file commands,
 * printout and FTP upload. Run opens a new window over a list of problems, calls the test's lambda
 * while it is visible and then closes it. Checks on the window therefore sit inside the lambda,
 * and checks on values saved at closing come after Run. Message boxes raised by a command are
 * closed by a repeating timer that keeps their first line. The upload tests send to a local FTP
 * server and compare the bytes that arrive.
 */
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "dialogs/sig_error_form.h"
#include "platform/print/print_preview.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/dialogs/dialog_sandbox.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/net_servers.h"
#include "ui/xelt_message.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <filesystem>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::WhenReady;

// Fills in the fields that most tests do not vary. Pass false for card when the file belongs in
// M_Files, since the window looks the file up by that flag and its name.
TError Problem(const std::string& file, int kind, bool card = true) {
    return {file, kind, 0x0504, 0, "", card};
}

class SigErrorWindow : public test::TDialogSandbox {
protected:
    // Runs the window over the problems; `act` looks and clicks while it is open.
    void Run(const TErrorList& problems, int fileCount, const std::function<void(TSigErrorForm&)>& act) {
        TSigErrorForm form;
        WhenReady([&] { return form.isVisible(); },
                  [&] {
                      act(form);
                      if (form.isVisible())
                          form.CloseButtonClick();
                  });
        // The result is true however the window was used, so this check holds for each test that
        // goes through Run.
        EXPECT_TRUE(form.Execute(nullptr, problems, fileCount));
    }
    // Closes each message box as it shows, keeping its first line.
    static void CloseBoxesInto(QTimer& closer, std::vector<std::string>& boxes) {
        // The lambda holds a reference to boxes, so the vector must outlive the timer; callers
        // declare it before the timer. The visibility check passes over a box form that exists but
        // is not on screen.
        QObject::connect(&closer, &QTimer::timeout, [&boxes] {
            if (MsgBox.Form && MsgBox.Form->isVisible()) {
                boxes.push_back(MsgBox.Form->Labels[0]->Caption());
                MsgBox.CloseCurrent();
            }
        });
        // Ticks whenever an event loop runs, including while a command waits for its message box,
        // so the test needs no step of its own to get past it.
        closer.start(1);
    }
    // Gives the texts in row order. Each row must have a text at this column, as the index is not
    // checked.
    static std::vector<std::string> Column(const TKuvoListView& list, int column) {
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetItemCount(); ++i)
            texts.push_back(list.GetItem(i)->Texts()[column]);
        return texts;
    }
};

TEST_F(SigErrorWindow, HeaderCountsFilesAndProblemsAndEachShownProblemIsARow) {
    const std::string file = Folders.CFiles() + "C_CARD.DDD";
    struct TCase {
        TErrorList Problems;
        int Files;
        const char* Line;
        std::vector<std::string> Names;
    } cases[] = {
        {{Problem(file, 3), Problem(file, 7), Problem(file, 8)},
         1,
         "The digital signature of one file was checked. 3 problems were found.",
         {"C_CARD.DDD", "C_CARD.DDD", "C_CARD.DDD"}},
        {{Problem(file, 9)},
         5,
         "The digital signatures of 5 files were checked. One problem was found.",
         {"C_CARD.DDD"}},
        {{Problem(file, 11), Problem(file, 8)},
         1,
         "The digital signature of one file was checked. 2 problems were found.",
         {"C_CARD.DDD"}},
    };
    // The first case keeps three rows for one file, as rows stand for problems and not for files.
    // In the last case kinds 11 and 8 count as 2 problems but give one row: kind 11 has no text
    // and is counted without being shown.
    for (const TCase& c : cases)
        Run(c.Problems, c.Files, [&](TSigErrorForm& form) {
            EXPECT_EQ(form.HeaderLine1->Caption(), "Results of the signature verification");
            EXPECT_EQ(form.HeaderLine2->Caption(), c.Line);
            EXPECT_EQ(Column(*form.ListView, 0), c.Names) << c.Line;
            // The trace of the running program reads the rows from here.
            const std::vector<TTracedPart> rows = form.TracedParts();
            // Must hold before back and front are used below; the expected names are never empty,
            // so equal sizes mean there is a row.
            ASSERT_EQ(rows.size(), c.Names.size()) << c.Line;
            // Rows are numbered from 0, so with three rows the last one is ListView.2.
            EXPECT_EQ(rows.back().Name, "ListView." + std::to_string(rows.size() - 1));
            EXPECT_EQ(rows.front().Text, c.Names.front() + " | " + Column(*form.ListView, 1).front());
        });
}

TEST_F(SigErrorWindow, DescriptionsAreTheProblemTexts) {
    TErrorList problems;
    // One file for each kind from 1 to 11. The leading zero, C_01 to C_11, makes the order by name
    // the same as the order by kind.
    for (int kind = 1; kind <= 11; ++kind)
        problems.push_back(
            Problem(Folders.CFiles() + (kind < 10 ? "C_0" : "C_") + std::to_string(kind) + ".DDD", kind));
    Run(problems, 11, [&](TSigErrorForm& form) {
        std::vector<std::string> expected;
        for (const TError& problem : problems)
            if (!SignatureErrorText(problem).empty())
                expected.push_back(SignatureErrorText(problem));
        // Kind 11 is the one without a text, which leaves ten. The fixed count also keeps the
        // comparison below from passing with both lists short or empty.
        ASSERT_EQ(expected.size(), 10u);
        EXPECT_EQ(Column(*form.ListView, 1), expected);
        EXPECT_EQ(form.ListView->GetSection(0)->Caption(), "File name");
        EXPECT_EQ(form.ListView->GetSection(1)->Caption(), "Error description");
    });
}

TEST_F(SigErrorWindow, FileColumnIsClampedAndTheDescriptionTakesTheRest) {
    // Both values are out of range on purpose and must be stored before the window opens. The
    // column of 700 is cut to 300, and the dialog width of 300 is raised to 600.
    RegWriteInteger("SEDriverColWidth1", 700);
    RegWriteInteger("SEDialogWidth", 300);
    Run({Problem("C_A.DDD", 8)}, 1, [&](TSigErrorForm& form) {
        EXPECT_EQ(form.ListView->GetSection(0)->Width(), 300);
        EXPECT_EQ(form.width(), 600);
        // After the resize the file column stays at 300 and the description gets the rest of the
        // list, less 20.
        form.resize(900, 500);
        EXPECT_EQ(form.ListView->GetSection(1)->Width(), form.ListView->width() - 300 - 20);
        form.ListView->GetSection(0)->SetWidth(250);
    });
    // Read after Run, because the column width set last and the resized window width are stored by
    // the time the window has closed.
    EXPECT_EQ(RegReadInteger("SEDriverColWidth1", 0), 250);
    EXPECT_EQ(RegReadInteger("SEDialogWidth", 0), 900);
}

TEST_F(SigErrorWindow, SelectedFilesComeFromTheirFoldersOnceEach) {
    // Four problems name two files, in a folder that is not the archive. The result must use only
    // the file name and the card flag to find the archive folder, and must list C_CARD.DDD once
    // although three rows select it.
    const TErrorList problems = {Problem("/elsewhere/C_CARD.DDD", 3), Problem("/elsewhere/C_CARD.DDD", 7),
                                 Problem("/elsewhere/M_UNIT.DDD", 7, false),
                                 Problem("/elsewhere/C_CARD.DDD", 8)};
    const std::vector<std::string> paths = {Folders.CFiles() + "C_CARD.DDD", Folders.MFiles() + "M_UNIT.DDD"};
    // The files have to exist, as the commands leave out what is gone from the archive.
    for (const std::string& path : paths)
        test::WriteBytes(path, std::vector<std::uint8_t>{1});
    std::vector<std::string> mailed;
    bool waitShown = false;
    Run(problems, 2, [&](TSigErrorForm& form) {
        // Nothing is selected yet, so the commands that work on selected rows are off.
        for (TEntryS* entry : {form.CopyEntry, form.MailEntry, form.FtpEntry})
            EXPECT_FALSE(entry->Enabled());
        test::PressKey(&form, Qt::Key_A, Qt::ControlModifier);
        for (TEntryS* entry : {form.CopyEntry, form.MailEntry, form.FtpEntry})
            EXPECT_TRUE(entry->Enabled());
        EXPECT_EQ(form.SelectedPaths(), paths);
        form.CopyFilesClick();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_EQ(data->urls().size(), 2);
        EXPECT_EQ(data->urls()[1].toLocalFile().toStdString(), paths[1]);
        // The form in which GNOME file managers expect copied files: the word copy on the first
        // line, then one file address per line.
        EXPECT_TRUE(data->data("x-special/gnome-copied-files").startsWith("copy\nfile://"));
        form.OnSendMail = [&](const std::vector<std::string>& files) {
            // The wait panel is up only while the mail callback runs, so its state is noted here
            // and checked later.
            mailed = files;
            waitShown = !form.WaitPanel->isHidden() && !form.isEnabled() &&
                        form.WaitLabel1->Caption() == "The e-mail is being created ...";
        };
        form.MailFilesClick();
        EXPECT_TRUE(form.WaitPanel->isHidden());
        EXPECT_TRUE(form.isEnabled());
        test::PressKey(&form, Qt::Key_I, Qt::ControlModifier);
        EXPECT_FALSE(form.CopyEntry->Enabled());
    });
    EXPECT_EQ(mailed, paths);
    EXPECT_TRUE(waitShown);
}

// Files gone from the archive are left out of every command; with none left the window says so
// once, whichever command was chosen.
TEST_F(SigErrorWindow, FilesGoneFromTheArchiveAreSkippedAndNoneLeftIsToldOnce) {
    const std::string kept = Folders.CFiles() + "C_KEPT.DDD";
    test::WriteBytes(kept, std::vector<std::uint8_t>{1});
    std::vector<std::string> mailed, boxes;
    QTimer closer;
    CloseBoxesInto(closer, boxes);
    // One file is present and two are gone, one from each archive folder.
    const TErrorList problems = {Problem("C_KEPT.DDD", 8), Problem("C_GONE.DDD", 8),
                                 Problem("M_GONE.DDD", 7, false)};
    Run(problems, 3, [&](TSigErrorForm& form) {
        form.OnSendMail = [&](const std::vector<std::string>& files) { mailed = files; };
        test::PressKey(&form, Qt::Key_A, Qt::ControlModifier);
        form.CopyFilesClick();
        const QList<QUrl> urls = QGuiApplication::clipboard()->mimeData()->urls();
        ASSERT_EQ(urls.size(), 1);
        EXPECT_EQ(urls[0].toLocalFile().toStdString(), kept);
        form.MailFilesClick();
        EXPECT_EQ(mailed, std::vector<std::string>{kept});
        // Files left out of a command go unmentioned as long as at least one remains.
        EXPECT_TRUE(boxes.empty());

        // Selects just the rows whose files are gone, the case in which the window has to speak
        // up.
        for (int i = 0; i < form.ListView->GetItemCount(); ++i)
            form.ListView->GetItem(i)->SetSelected(form.ListView->GetItem(i)->GetCaption() != "C_KEPT.DDD");
        const std::pair<const char*, void (TSigErrorForm::*)()> commands[] = {
            {"copy", &TSigErrorForm::CopyFilesClick},
            {"e-mail", &TSigErrorForm::MailFilesClick},
            {"FTP", &TSigErrorForm::FtpClick},
        };
        for (const auto& [name, command] : commands) {
            // A marker text: if it is still there after the command, the clipboard was not
            // touched.
            QGuiApplication::clipboard()->setText("before");
            mailed.clear();
            boxes.clear();
            (form.*command)();
            // Comparing the whole list also proves that the box came only once.
            EXPECT_EQ(boxes, std::vector<std::string>{"None of the selected files is in the archive."})
                << name;
            EXPECT_TRUE(mailed.empty()) << name;
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << name;
        }
    });
}

TEST_F(SigErrorWindow, PrintoutContinuesOnASecondPageForSixtyProblems) {
    // Three problems fit on one page and sixty run on to a second.
    for (const auto& [count, pages] : {std::pair{3, 1}, std::pair{60, 2}}) {
        TErrorList problems(std::size_t(count), Problem("C_A.DDD", 8));
        Run(problems, 1, [&](TSigErrorForm& form) {
            TPrintPreview preview;
            // The orientation is set before BeginDoc, pages are added between BeginDoc and EndDoc,
            // and the total is read after that.
            preview.Orientation = 1;
            preview.BeginDoc();
            form.BuildPages(preview);
            preview.EndDoc();
            EXPECT_EQ(preview.TotalPages(), pages) << count;
        });
    }
}

TEST_F(SigErrorWindow, PrintedListSitsOnTheLandscapePage) {
    TErrorList problems(60, Problem("C_A.DDD", 8));
    // The 400 letters make this description too wide for its column, so the printout has to cut it
    // off.
    problems[0] = {"C_A.DDD", 7, 0x0504, 0, " (" + std::string(400, 'x') + ")", true};
    const fs::path pdf = Folders.Root / "problems.pdf";
    Run(problems, 1, [&](TSigErrorForm& form) {
        TPrintPreview preview;
        preview.Orientation = 1;
        preview.BeginDoc();
        form.BuildPages(preview);
        preview.EndDoc();
        ASSERT_EQ(preview.TotalPages(), 2);
        ASSERT_TRUE(preview.SaveToPdf(QString::fromStdString(pdf.string()), 1, 2));
    });
    const std::vector<test::TPdfWord> words = test::PdfWords(pdf, 1);
    // Guards against a page whose text could not be read, which would make the searches below fail
    // for the wrong reason.
    ASSERT_GT(words.size(), 10u);
    // The result points into the page passed in, so that vector must be kept while the pointer is
    // used.
    const auto find = [&](const std::vector<test::TPdfWord>& page,
                          const QString& text) -> const test::TPdfWord* {
        for (const test::TPdfWord& word : page)
            if (word.Text == text)
                return &word;
        return nullptr;
    };
    const test::TPdfWord* title = find(words, "Qelm");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->Box.left(), 250, 5);
    // Anchored at both ends, so only a word that is entirely a time, such as 08:15, matches.
    const QRegularExpression clock("^\\d\\d:\\d\\d$");
    const auto time = std::find_if(words.begin(), words.end(),
                                   [&](const auto& w) { return clock.match(w.Text).hasMatch(); });
    ASSERT_NE(time, words.end());
    EXPECT_NEAR(time->Box.right(), 2820, 5);
    EXPECT_NE(find(words, "Results"), nullptr);
    EXPECT_NE(find(words, "description"), nullptr);
    // The shortened description is recognised by its closing dots, and its right edge has to stay
    // below 2780, short of the 2820 where the time ends.
    const auto cut =
        std::find_if(words.begin(), words.end(), [](const auto& w) { return w.Text.endsWith("..."); });
    ASSERT_NE(cut, words.end());
    EXPECT_LT(cut->Box.right(), 2780);
    const std::vector<test::TPdfWord> second = test::PdfWords(pdf, 2);
    // A word of the problem texts shows that rows continue on page two, while the column heading
    // found on page one is not repeated.
    EXPECT_NE(find(second, "authority"), nullptr);
    EXPECT_EQ(find(second, "description"), nullptr);
}

// The one account the test server accepts; Upload puts the same name and password into the
// settings.
const std::vector<test::TFtpUser> Writer = {{"qelm", "secret"}};

// The upload of the selected problems' files into an existing or a missing folder.
class SigErrorUpload : public SigErrorWindow {
protected:
    void SetUp() override {
        SigErrorWindow::SetUp();
        // GTEST_SKIP returns from SetUp, and the test body is then not run.
        if (!fs::exists(test::TestPython))
            GTEST_SKIP() << "no python for pyftpdlib";
        // The two files differ in bytes and length, so an upload that mixed them up would show.
        test::WriteBytes(Folders.CFiles() + "C_CARD.DDD", std::vector<std::uint8_t>{1, 2, 3});
        test::WriteBytes(Folders.MFiles() + "M_UNIT.DDD", std::vector<std::uint8_t>{4, 5});
    }
    // The boxes the upload showed, the window enabled after it.
    std::vector<std::string> Upload(const std::string& folder, test::TFtpTestServer& server) {
        Settings->FTPServer = "127.0.0.1";
        // The port comes from the running server, so the server must be started before this call.
        Settings->FTPPort = server.Port();
        Settings->FTPFolder = folder;
        Settings->FTPUserName = "qelm";
        Settings->FTPPassword = "secret";
        std::vector<std::string> boxes;
        Run({Problem("C_CARD.DDD", 8), Problem("M_UNIT.DDD", 7, false)}, 2, [&](TSigErrorForm& form) {
            test::PressKey(&form, Qt::Key_A, Qt::ControlModifier);
            QTimer closer;
            // Started before the upload, because a message box would otherwise hold up FtpClick.
            // The timer ends with the lambda while boxes lives on to be returned.
            CloseBoxesInto(closer, boxes);
            form.FtpClick();
            // Checked right after the click, so FtpClick must return only when the upload is over
            // and the window is enabled again.
            EXPECT_TRUE(form.isEnabled());
            EXPECT_TRUE(form.isVisible());
        });
        return boxes;
    }
};

TEST_F(SigErrorUpload, BothFilesGoIntoTheExistingFolderAndAMissingOneIsNotMade) {
    test::TFtpTestServer server(Writer);
    ASSERT_NE(server.Port(), 0);
    // Two levels deep, so the upload has to change into a nested path and not just a single
    // folder.
    fs::create_directories(server.Root() / "in/box");
    EXPECT_TRUE(Upload("in/box", server).empty());
    EXPECT_EQ(test::ReadBytes(server.Root() / "in/box/C_CARD.DDD"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(test::ReadBytes(server.Root() / "in/box/M_UNIT.DDD"), (std::vector<std::uint8_t>{4, 5}));

    // Two boxes are expected in this order: the one for the files not sent, then the reason.
    EXPECT_EQ(Upload("missing", server), (std::vector<std::string>{"The following file cannot be copied:",
                                                                    "Cannot change to target directory."}))
        << "the files not sent are named first";
    EXPECT_FALSE(fs::exists(server.Root() / "missing"));
}

TEST_F(SigErrorUpload, AFileGoneFromTheArchiveIsSkippedWithoutAnError) {
    // Taken away after SetUp wrote it. The problem is still listed and selected, so the upload
    // meets a row without a file.
    fs::remove(Folders.MFiles() + "M_UNIT.DDD");
    test::TFtpTestServer server(Writer);
    ASSERT_NE(server.Port(), 0);
    fs::create_directories(server.Root() / "in");
    EXPECT_TRUE(Upload("in", server).empty());
    EXPECT_EQ(test::ReadBytes(server.Root() / "in/C_CARD.DDD"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(server.Root() / "in/M_UNIT.DDD"));
}

} // namespace
} // namespace qelm
