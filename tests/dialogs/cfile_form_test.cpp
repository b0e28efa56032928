/*
 * Runs the card file dialog over a provider folder with generated card files and checks its list,
 * its commands, its stored sizes and its FTP upload. The dialog is modal, so each test hands its
 * steps to Run, which performs them once the form is visible and then closes it so that Execute
 * can return. The upload tests build on the same fixture, point the global settings at a local
 * server, and collect the message boxes and progress texts that appear meanwhile. Settings and
 * registry values are shared state, so the tests set or delete the ones they depend on before
 * opening the dialog.
 */
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "dialogs/cfile_form.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/provider_folder.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/support/modal_steps.h"
#include "tests/support/net_servers.h"
#include "ui/xelt_message.h"
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::TCardImageBuilder;
using test::WhenReady;

const std::string DriverKey = "013_DF000001234560";

// Takes the days of a typical card and gives them new dates. The result has at most as many days
// as that typical card, so surplus dates are dropped; an empty list gives a card without activity.
std::vector<std::uint8_t> CardWithDays(std::vector<std::uint32_t> days) {
    TCardImageBuilder builder{TCardImageBuilder::TypicalContents()};
    std::vector<test::TCardDay> kept;
    for (std::size_t i = 0; i < days.size() && i < builder.Contents.Days.size(); ++i) {
        kept.push_back(builder.Contents.Days[i]);
        kept.back().Date = days[i];
    }
    builder.Contents.Days = kept;
    return builder.Build();
}

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as empty, so a missing
// upload differs from its non-empty source.
std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One driver with three catalogued card files, one of them without activity, and a fourth name
// that the catalogue does not know.
class CardFileWindow : public test::TProviderFolder {
protected:
    void SetUp() override {
        // The order matters: the base creates the folder and provider, the files must exist before
        // LoadAll catalogues them, and the extra name is added afterwards so that the catalogue
        // has no entry for it.
        TProviderFolder::SetUp();
        WriteBytes(CFiles() / "C_MARCH.DDD",
                   CardWithDays({test::TimeRealOf(2021, 3, 1), test::TimeRealOf(2021, 3, 2)}));
        WriteBytes(CFiles() / "C_EMPTY.DDD", CardWithDays({}));
        WriteBytes(CFiles() / "C_MAY.DDD", CardWithDays({test::TimeRealOf(2021, 5, 10)}));
        Provider->LoadAll();
        Driver = DriversTable->Find(DriverKey);
        ASSERT_NE(Driver, nullptr);
        Driver->CardFiles.push_back({"C_GONE.DDD", 0});
    }
    // Execute blocks until the dialog closes, so the steps are queued beforehand and run inside
    // its event loop. If `act` leaves the form open, it is closed here; otherwise Execute would
    // not return. The form lives only for this call, so `act` must not keep pointers into it.
    bool Run(const std::function<void(TCFileForm&)>& act) {
        TCFileForm form;
        WhenReady([&] { return form.isVisible(); },
                  [&] {
                      act(form);
                      if (form.isVisible())
                          form.CloseButtonClick();
                  });
        return form.Execute(nullptr, *Driver);
    }
    static std::vector<std::string> Column(const TKuvoListView& list, int column) {
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetItemCount(); ++i)
            texts.push_back(list.GetItem(i)->Texts()[column]);
        return texts;
    }

    TDriverData* Driver = nullptr;
};

// The count includes C_GONE.DDD and is 4, while the list shows the three catalogued files.
TEST_F(CardFileWindow, ListsTheCataloguedFilesAndCountsEveryName) {
    ASSERT_EQ(Driver->CardFiles.size(), 4u);
    EXPECT_TRUE(Run([&](TCFileForm& form) {
        EXPECT_EQ(form.OwnerLabel->Caption(), "Drivers:");
        EXPECT_EQ(form.OwnerName->Caption(), "Erika Mustermann");
        EXPECT_EQ(form.FilesLabel->Caption(), "Files:");
        EXPECT_EQ(form.FilesCount->Caption(), "4");
        EXPECT_EQ(form.OwnerName->x(), form.FilesCount->x());
        std::vector<std::string> captions;
        for (int i = 0; i < form.ListView->GetSectionCount(); ++i)
            captions.push_back(form.ListView->GetSection(i)->Caption());
        EXPECT_EQ(captions, (std::vector<std::string>{"File name", "Date of first activity",
                                                      "Date of last activity", "Card number"}));
        // Sorting by file name fixes the rows for the checks below: 0 is C_EMPTY, 1 is C_MARCH and
        // 2 is C_MAY.
        form.ListView->SetSort(soUp | (1u << 8));
        EXPECT_EQ(Column(*form.ListView, 0),
                  (std::vector<std::string>{"C_EMPTY.DDD", "C_MARCH.DDD", "C_MAY.DDD"}));
        // A card without activity shows dashes for both dates, while C_MARCH, with days on 1 and 2
        // March, shows the second as its last activity.
        EXPECT_EQ(Column(*form.ListView, 1)[0], "---");
        EXPECT_EQ(Column(*form.ListView, 2)[0], "---");
        EXPECT_EQ(Column(*form.ListView, 2)[1], "02.03.2021");
        EXPECT_EQ(Column(*form.ListView, 3)[2], "DF00000123456001");
    }));
}

TEST_F(CardFileWindow, EntriesFollowTheSelectionAndActOnTheSelectedFiles) {
    // These are filled by the hooks inside the dialog and checked after Run, when the form no
    // longer exists, so they must be declared out here.
    std::vector<std::string> mailed, checked;
    std::string waitText;
    Run([&](TCFileForm& form) {
        const std::vector<TEntryS*> entries = {form.CopyEntry, form.MailEntry, form.FtpEntry,
                                               form.VerifyEntry};
        for (TEntryS* entry : entries)
            EXPECT_FALSE(entry->Enabled());
        test::PressKey(&form, Qt::Key_A, Qt::ControlModifier);
        for (TEntryS* entry : entries)
            EXPECT_TRUE(entry->Enabled());
        test::PressKey(&form, Qt::Key_F1);
        EXPECT_TRUE(form.isVisible());
        form.CopyFilesClick();
        const QList<QUrl> urls = QGuiApplication::clipboard()->mimeData()->urls();
        // A failed ASSERT inside the lambda leaves just the lambda; Run still closes the dialog.
        // It also protects the access to urls[0].
        ASSERT_EQ(urls.size(), 3);
        EXPECT_EQ(fs::path(urls[0].toLocalFile().toStdString()), CFiles() / "C_EMPTY.DDD");
        // The hook runs while the mail is being prepared, the moment at which the wait panel must
        // be showing, so its texts are captured here. An empty string would mean that the panel
        // was hidden.
        form.OnSendMail = [&](const std::vector<std::string>& paths) {
            mailed = paths;
            waitText = form.WaitPanel->isHidden()
                           ? ""
                           : form.WaitLabel1->Caption() + "|" + form.WaitLabel2->Caption();
        };
        // The signature check receives bare file names, whereas the mail hook receives full paths.
        form.OnCheckSignatures = [&](const std::vector<std::string>& names) { checked = names; };
        form.MailFilesClick();
        form.VerifyClick();
        test::PressKey(&form, Qt::Key_I, Qt::ControlModifier);
        for (TEntryS* entry : entries)
            EXPECT_FALSE(entry->Enabled());
    });
    ASSERT_EQ(mailed.size(), 3u);
    EXPECT_EQ(fs::path(mailed[2]), CFiles() / "C_MAY.DDD");
    EXPECT_EQ(waitText, "The e-mail is being created ...|Please wait.");
    EXPECT_EQ(checked, (std::vector<std::string>{"C_EMPTY.DDD", "C_MARCH.DDD", "C_MAY.DDD"}));
}

// Stored widths of 300 and 2000 come out as 600 and 1500, and a first column of 1200 as 1000. For
// the second column both 600 and -1 come out as 75. With nothing stored the width is 620 and the
// second column 140.
TEST_F(CardFileWindow, StoredSizesAreClampedAndWrittenBack) {
    struct TCase {
        int Width; // 0: nothing stored
        int Column1, Column2;
        int ShownWidth, ShownColumn1, ShownColumn2;
    } cases[] = {
        {300, 1200, 600, 600, 1000, 75},
        {2000, 200, -1, 1500, 200, 75},
        {0, 0, 0, 620, -1, 140},
    };
    for (const TCase& c : cases) {
        // Closing the dialog writes its sizes back, so each case first deletes the values left by
        // the one before.
        for (const char* value :
             {"CFDialogWidth", "CFDialogHeight", "CFDriverColWidth1", "CFDriverColWidth2"})
            RegDeleteValue(value);
        if (c.Width) {
            RegWriteInteger("CFDialogWidth", c.Width);
            RegWriteInteger("CFDriverColWidth1", c.Column1);
            RegWriteInteger("CFDriverColWidth2", c.Column2);
        }
        int column1 = 0;
        Run([&](TCFileForm& form) {
            EXPECT_EQ(form.width(), c.ShownWidth) << c.Width;
            EXPECT_EQ(form.height(), 450) << c.Width;
            column1 = form.ListView->GetSection(0)->Width();
            // -1 marks a first column whose default width is not fixed by the test; it is then
            // just compared with the value written back.
            if (c.ShownColumn1 >= 0) {
                EXPECT_EQ(column1, c.ShownColumn1) << c.Width;
            }
            EXPECT_EQ(form.ListView->GetSection(1)->Width(), c.ShownColumn2) << c.Width;
        });
        EXPECT_EQ(RegReadInteger("CFDialogWidth", 0), c.ShownWidth);
        // The corrected width must replace the stored one, so the registry is compared with what
        // the dialog showed, not with what was put in.
        EXPECT_EQ(RegReadInteger("CFDriverColWidth1", 0), column1);
        EXPECT_EQ(RegReadInteger("CFDriverColWidth2", 0), c.ShownColumn2);
    }
}

const std::vector<test::TFtpUser> Writer = {{"qelm", "secret"}};

class CardFileUpload : public CardFileWindow {
protected:
    void SetUp() override {
        CardFileWindow::SetUp();
        // The FTP server needs Python. Skipping in SetUp also keeps the test body from running.
        if (!fs::exists(test::TestPython))
            GTEST_SKIP() << "no python for pyftpdlib";
    }
    void SetFtp(int port, const std::string& folder, const std::string& password) {
        Settings->FTPServer = "127.0.0.1";
        Settings->FTPPort = port;
        Settings->FTPFolder = folder;
        Settings->FTPUserName = "qelm";
        Settings->FTPPassword = password;
        // With sub-folders on, card files go to C_Files below the configured folder.
        Settings->FTPUploadToSubFolders = true;
    }
    // Uploads the selected files; the boxes it showed (their lines joined by "|") and the labels.
    std::vector<std::string> Upload(const std::function<void(TCFileForm&)>& select = {}) {
        std::vector<std::string> boxes;
        Labels.clear();
        Run([&](TCFileForm& form) {
            if (select)
                select(form);
            else
                test::PressKey(&form, Qt::Key_A, Qt::ControlModifier);
            // FtpClick does not return until the upload has ended, so a zero-interval timer
            // watches from inside the event loop. It is local to the lambda and stops when the
            // steps are done.
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                // A caption is recorded just when it differs from the last one, since the timer
                // fires many times during one progress text.
                if (const std::string label = form.ProgressLabel->Caption();
                    !form.ProgressPanel->isHidden() && (Labels.empty() || Labels.back() != label))
                    Labels.push_back(label);
                if (MsgBox.Form && MsgBox.Form->isVisible()) {
                    std::string text;
                    for (const TZeqLabel* label : MsgBox.Form->Labels)
                        if (label && !label->Caption().empty())
                            text += (text.empty() ? "" : "|") + label->Caption();
                    boxes.push_back(text);
                    // The box has to be closed from here, as nobody else answers it and FtpClick
                    // would keep waiting.
                    MsgBox.CloseCurrent();
                }
            });
            watch.start(0);
            form.FtpClick();
            // However the upload ended, the dialog must be usable again and its progress panel
            // gone.
            EXPECT_TRUE(form.isEnabled());
            EXPECT_TRUE(form.ProgressPanel->isHidden());
        });
        return boxes;
    }
    std::vector<std::string> Labels;
};

TEST_F(CardFileUpload, FilesLandInTheSubFolderAndAVanishedOneIsCountedAndNamed) {
    test::TFtpTestServer server(Writer);
    ASSERT_NE(server.Port(), 0);
    SetFtp(server.Port(), "a\\b", "secret");
    const std::vector<std::string> boxes = Upload([&](TCFileForm& form) {
        // Rows 1 and 2 are C_MARCH and C_MAY. The first is deleted after it was selected, so the
        // upload meets a listed file that no longer exists.
        form.ListView->GetItem(1)->SetSelected(true);
        form.ListView->GetItem(2)->SetSelected(true);
        fs::remove(CFiles() / "C_MARCH.DDD");
    });
    EXPECT_EQ(boxes, std::vector<std::string>{"The following file cannot be copied:|" +
                                              (CFiles() / "C_MARCH.DDD").string()});
    // The folder setting "a\b" becomes the nested server path a/b. The vanished file leaves
    // nothing there, and the other one must still arrive byte for byte.
    EXPECT_FALSE(fs::exists(server.Root() / "a/b/C_Files/C_MARCH.DDD"));
    EXPECT_EQ(ReadAll(server.Root() / "a/b/C_Files/C_MAY.DDD"), ReadAll(CFiles() / "C_MAY.DDD"));
    // The second file is announced as 2 of 2, so the vanished one still counts in the progress.
    EXPECT_NE(std::find(Labels.begin(), Labels.end(), "Copying file 2 of 2."), Labels.end());
    EXPECT_FALSE(fs::exists(server.Root() / "a/b/M_Files"));
}

TEST_F(CardFileUpload, FailuresEndInTheirBoxes) {
    test::TFtpTestServer server(Writer);
    ASSERT_NE(server.Port(), 0);
    SetFtp(server.Port(), "", "secret");
    EXPECT_EQ(Upload(),
              std::vector<std::string>{
                  "The FTP settings are incomplete.|Please check the FTP settings in the program options."});
    // Incomplete settings must be caught before any login. rfind with position 0 is a prefix test:
    // it returns 0 just for a command that starts with USER.
    for (const std::string& command : server.Commands())
        EXPECT_NE(command.rfind("USER", 0), 0u) << command;

    // A refused login and a server that cannot be reached get different advice: the first box
    // points to the user name and password, the second to the server address.
    SetFtp(server.Port(), "in", "wrong");
    EXPECT_EQ(Upload(),
              std::vector<std::string>{"Cannot connect to FTP-server.|Check user name and password."});

    // Relies on nothing listening on local port 1, so that the connection itself fails.
    SetFtp(1, "in", "secret");
    EXPECT_EQ(Upload(),
              std::vector<std::string>{"Cannot connect to FTP-server.|Check the server name or address."});
}

// A listener whose connections the kernel accepts and nobody ever answers.
class TSilentListener {
public:
    TSilentListener() {
        FSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still zero here, so the kernel picks a free one; getsockname then reads back
        // which.
        bind(FSocket, reinterpret_cast<sockaddr*>(&address), length);
        // The kernel completes handshakes for a listening socket without accept being called, so a
        // client connects but waits in vain for the FTP greeting.
        listen(FSocket, 4);
        getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length);
        Port = ntohs(address.sin_port);
    }
    ~TSilentListener() { close(FSocket); }
    // The destructor closes the descriptor, so a copy would close it twice.
    TSilentListener(const TSilentListener&) = delete;
    TSilentListener& operator=(const TSilentListener&) = delete;
    int Port = 0;

private:
    int FSocket = -1;
};

TEST_F(CardFileUpload, ASilentServerEndsAsAConnectionFailureWithinFifteenSeconds) {
    TSilentListener listener;
    SetFtp(listener.Port, "in", "secret");
    QElapsedTimer clock;
    // The measured time includes opening the dialog, so the client has to give up on the missing
    // greeting in somewhat less than the limit.
    clock.start();
    EXPECT_EQ(Upload(),
              std::vector<std::string>{"Cannot connect to FTP-server.|Check the server name or address."});
    EXPECT_LT(clock.elapsed(), 15000);
}

} // namespace
} // namespace qelm
