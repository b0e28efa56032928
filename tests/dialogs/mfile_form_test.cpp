/*
 * Opens the window that lists one vehicle's unit files and checks its rows, sorting, file actions,
 * upload, closing and stored sizes. The fixture writes two generated files into the archive
 * folder, loads them into the catalogue and sets the vehicle's file list; Run then executes the
 * window on that vehicle, performs the test's step while it is open and closes it. Form contents
 * are read inside the step, while results, stored values and uploaded files are checked after Run.
 * The tests also use the global Settings, the clipboard and the stored registry values.
 */
#include "archive/mfile_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "dialogs/mfile_form.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/provider_folder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/support/modal_steps.h"
#include "tests/support/net_servers.h"
#include "ui/xelt_message.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::WhenReady;

// Builds a unit file from the typical contents with only the date of the last day replaced. Files
// built with different days therefore agree in vehicle and download time but not in their bytes.
std::vector<std::uint8_t> UnitFile(std::uint32_t lastDay) {
    test::TVuImageBuilder builder;
    builder.Contents = test::TVuImageBuilder::TypicalContents();
    // Needs at least one day in the typical contents, as back() on an empty vector is undefined.
    builder.Contents.Days.back().Date = lastDay;
    return builder.Build();
}

// Binary mode keeps line-end bytes unchanged. A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One vehicle whose file list names two catalogued unit files of the same download day, "M_Z"
// before "M_A", and between them a name the catalogue does not know.
class VuFileWindow : public test::TProviderFolder {
protected:
    // The order matters: the base class prepares the folder and the provider, the files must exist
    // before LoadAll, and the tables can be searched only after it.
    void SetUp() override {
        TProviderFolder::SetUp();
        WriteBytes(MFiles() / "M_Z.DDD", UnitFile(test::TimeRealOf(2021, 3, 3)));
        WriteBytes(MFiles() / "M_A.DDD", UnitFile(test::TimeRealOf(2021, 3, 2)));
        Provider->LoadAll();
        // The vehicle is found through the key of a catalogued file, so the test need not know how
        // that key is formed.
        const TMFileData* entry = MFileTable->Find("M_Z.DDD");
        ASSERT_NE(entry, nullptr);
        Vehicle = VehiclesTable->Find(entry->VehicleKey);
        ASSERT_NE(Vehicle, nullptr);
        Vehicle->VehicleUnitFiles = {{"M_Z.DDD", 0}, {"M_GONE.DDD", 0}, {"M_A.DDD", 0}};
    }
    // Performs act in the open window and returns what Execute returned. Pass false for close when
    // act closes the window itself and its own result is to be checked; with true, the close
    // button is used if the window is still visible.
    bool Run(const std::function<void(TMFileForm&)>& act, bool close = true) {
        TMFileForm form;
        WhenReady([&] { return form.isVisible(); },
                  [&] {
                      act(form);
                      if (close && form.isVisible())
                          form.CloseButtonClick();
                  });
        return form.Execute(nullptr, *Vehicle);
    }
    // Reads the rows in the order the list currently shows them, so a new sort is visible in the
    // result.
    static std::vector<std::string> Column(const TKuvoListView& list, int column) {
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetItemCount(); ++i)
            texts.push_back(list.GetItem(i)->Texts()[column]);
        return texts;
    }
    static std::vector<TEntryS*> Entries(TMFileForm& form) {
        return {form.CopyEntry, form.MailEntry, form.FtpEntry, form.VerifyEntry};
    }

    // Points to the entry found in VehiclesTable, which the fixture does not own. Tests may
    // replace its file list before calling Run.
    TVehicleData* Vehicle = nullptr;
};

TEST_F(VuFileWindow, ListsTheCataloguedFilesInFileListOrder) {
    // Ascending names, so that neither sort order gives the list's order by chance.
    Vehicle->VehicleUnitFiles = {{"M_A.DDD", 0}, {"M_GONE.DDD", 0}, {"M_Z.DDD", 0}};
    EXPECT_TRUE(Run([&](TMFileForm& form) {
        EXPECT_EQ(form.OwnerLabel->Caption(), "Vehicle:");
        EXPECT_EQ(form.OwnerName->Caption(), "(D) B-XY 123");
        EXPECT_EQ(form.FilesLabel->Caption(), "Files:");
        // The count covers the whole file list, including M_GONE.DDD, while the rows below show
        // just the two catalogued files.
        EXPECT_EQ(form.FilesCount->Caption(), "3");
        std::vector<std::string> captions;
        for (int i = 0; i < form.ListView->GetSectionCount(); ++i)
            captions.push_back(form.ListView->GetSection(i)->Caption());
        EXPECT_EQ(captions, (std::vector<std::string>{"File name", "Date of first activity",
                                                      "Date of last activity", "Download"}));
        EXPECT_EQ(Column(*form.ListView, 0), (std::vector<std::string>{"M_A.DDD", "M_Z.DDD"}));
        EXPECT_EQ(Column(*form.ListView, 1), (std::vector<std::string>{"01.03.2021", "01.03.2021"}));
        EXPECT_EQ(Column(*form.ListView, 2), (std::vector<std::string>{"02.03.2021", "03.03.2021"}));
        EXPECT_EQ(Column(*form.ListView, 3)[0], "03.03.2021 - 10:00:00");
        // The sort value holds the direction in its low byte and the column index above it: 2u <<
        // 8 is column 2, the last activity. Descending, 03.03.2021 puts M_Z first.
        form.ListView->SetSort(soDown | (2u << 8));
        EXPECT_EQ(Column(*form.ListView, 0), (std::vector<std::string>{"M_Z.DDD", "M_A.DDD"}));
        // Both files have the same download time, so column 3 is a tie. The expected order is M_A,
        // M_Z, not the reverse order left by the previous sort.
        form.ListView->SetSort(soUp | (3u << 8));
        EXPECT_EQ(Column(*form.ListView, 0), (std::vector<std::string>{"M_A.DDD", "M_Z.DDD"}));
    }));
}

TEST_F(VuFileWindow, EntriesFollowTheSelectionAndActOnTheSelectedFiles) {
    std::vector<std::string> mailed, checked;
    // The wait texts are caught inside the events, because the panel is hidden again when the
    // click returns.
    std::string mailWait, checkWait;
    const auto waitText = [](TMFileForm& form) {
        return form.WaitPanel->isHidden() ? ""
                                          : form.WaitLabel1->Caption() + "|" + form.WaitLabel2->Caption();
    };
    Run([&](TMFileForm& form) {
        for (TEntryS* entry : Entries(form))
            EXPECT_FALSE(entry->Enabled());
        // With nothing selected, both clicks must return without doing anything.
        form.CopyFilesClick();
        form.MailFilesClick();
        test::PressKey(&form, Qt::Key_A, Qt::ControlModifier);
        for (TEntryS* entry : Entries(form))
            EXPECT_TRUE(entry->Enabled());
        // Unset events do nothing.
        form.MailFilesClick();
        form.VerifyClick();
        test::PressKey(&form, Qt::Key_F1);
        EXPECT_TRUE(form.isVisible());
        // Copying puts the files on the clipboard as URLs, in list order, so M_Z comes first.
        form.CopyFilesClick();
        const QList<QUrl> urls = QGuiApplication::clipboard()->mimeData()->urls();
        ASSERT_EQ(urls.size(), 2);
        EXPECT_EQ(fs::path(urls[0].toLocalFile().toStdString()), MFiles() / "M_Z.DDD");
        // Mailing passes full paths, whereas the signature check below passes bare file names.
        form.OnSendMail = [&](const std::vector<std::string>& paths) {
            mailed = paths;
            mailWait = waitText(form);
        };
        form.OnCheckSignatures = [&](const std::vector<std::string>& names) {
            checked = names;
            checkWait = waitText(form);
            // Fails on purpose: the exception has to reach the caller of VerifyClick, and the
            // window must still hide the wait panel and be enabled again.
            throw std::runtime_error("check failed");
        };
        form.MailFilesClick();
        EXPECT_THROW(form.VerifyClick(), std::runtime_error);
        EXPECT_TRUE(form.WaitPanel->isHidden());
        EXPECT_TRUE(form.isEnabled());
        test::PressKey(&form, Qt::Key_I, Qt::ControlModifier);
        for (TEntryS* entry : Entries(form))
            EXPECT_FALSE(entry->Enabled());
    });
    EXPECT_EQ(mailed,
              (std::vector<std::string>{(MFiles() / "M_Z.DDD").string(), (MFiles() / "M_A.DDD").string()}));
    EXPECT_EQ(mailWait, "The e-mail is being created ...|Please wait.");
    EXPECT_EQ(checked, (std::vector<std::string>{"M_Z.DDD", "M_A.DDD"}));
    EXPECT_EQ(checkWait, "Verifying signatures ...|Please wait.");
}

// Enter and Escape both give true; of these three ways out, only the title's close button gives
// false.
TEST_F(VuFileWindow, KeysAndTheTitleCloseSetTheResult) {
    struct TCase {
        std::function<void(TMFileForm&)> Close;
        bool Result;
    } cases[] = {
        {[](TMFileForm& form) { test::PressKey(&form, Qt::Key_Return); }, true},
        {[](TMFileForm& form) { test::PressKey(&form, Qt::Key_Escape); }, true},
        {[](TMFileForm& form) { form.TitlePanel->OnCloseClicked(); }, false},
    };
    // close is false, so Run does not use the close button and the result comes from the case
    // alone.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Run(cases[i].Close, false), cases[i].Result) << i;
}

// Stored window sizes are brought into range: a width of 500 opens as 600 and 2000 as 1500, a
// height of 300 as 400 and 2000 as 1500. The first column is held between 75 and 1000. The second
// is not simply clamped: 600 is shown as 75 and 15 as 140.
TEST_F(VuFileWindow, StoredSizesAreClampedAndThreeWidthsWrittenBack) {
    struct TCase {
        int Width, Height, Column1, Column2; // 0: nothing stored
        // A ShownColumn1 of -1 stands for the default, which depends on the list: its width less
        // 300.
        int ShownWidth, ShownHeight, ShownColumn1, ShownColumn2;
    } cases[] = {
        {0, 0, 0, 0, 620, 450, -1, 140},
        {500, 2000, 1200, 600, 600, 1500, 1000, 75},
        {2000, 300, -5, 15, 1500, 400, 75, 140},
    };
    for (const TCase& c : cases) {
        // Each run writes values back when it closes, so they are removed first; otherwise a 0 in
        // the table would not mean that nothing is stored.
        for (const char* value : {"MFDialogWidth", "MFDialogHeight", "MFDriverColWidth1", "MFDriverColWidth2",
                                  "MFDriverColWidth3", "MFDriverColWidth4"})
            RegDeleteValue(value);
        const std::pair<const char*, int> stored[] = {{"MFDialogWidth", c.Width},
                                                      {"MFDialogHeight", c.Height},
                                                      {"MFDriverColWidth1", c.Column1},
                                                      {"MFDriverColWidth2", c.Column2}};
        for (const auto& [value, number] : stored)
            if (number)
                RegWriteInteger(value, number);
        // Kept for the check after Run, when the form no longer exists and the default width could
        // not be worked out.
        int column1 = 0;
        Run([&](TMFileForm& form) {
            EXPECT_EQ(form.width(), c.ShownWidth) << c.Width;
            EXPECT_EQ(form.height(), c.ShownHeight) << c.Width;
            column1 = form.ListView->GetSection(0)->Width();
            EXPECT_EQ(column1, c.ShownColumn1 >= 0 ? c.ShownColumn1 : form.ListView->width() - 300)
                << c.Width;
            EXPECT_EQ(form.ListView->GetSection(1)->Width(), c.ShownColumn2) << c.Width;
            EXPECT_EQ(form.ListView->GetSection(2)->Width(), 140) << c.Width;
            EXPECT_EQ(form.ListView->GetSection(3)->Width(), 140) << c.Width;
        });
        // The corrected value is stored, not the one read: a stored 500 becomes 600.
        EXPECT_EQ(RegReadInteger("MFDialogWidth", 0), c.ShownWidth);
        EXPECT_EQ(RegReadInteger("MFDriverColWidth1", 0), column1);
        EXPECT_EQ(RegReadInteger("MFDriverColWidth2", 0), c.ShownColumn2);
        EXPECT_EQ(RegReadInteger("MFDriverColWidth3", 0), 140);
        // Reading with -1 as the default and getting -1 back shows that the fourth width was not
        // written.
        EXPECT_EQ(RegReadInteger("MFDriverColWidth4", -1), -1);
    }
}

TEST_F(VuFileWindow, UploadLandsInTheUnitFileSubFolder) {
    if (!fs::exists(test::TestPython))
        GTEST_SKIP() << "no python for pyftpdlib";
    test::TFtpTestServer server(std::vector<test::TFtpUser>{{"qelm", "secret"}});
    // Port 0 means that the server did not start; going on would only produce a misleading upload
    // error.
    ASSERT_NE(server.Port(), 0);
    Settings->FTPServer = "127.0.0.1";
    Settings->FTPPort = server.Port();
    // The backslash must act as a folder separator and the space must survive: the files are
    // looked for under "Tacho Daten/in" below.
    Settings->FTPFolder = "Tacho Daten\\in";
    Settings->FTPUserName = "qelm";
    Settings->FTPPassword = "secret";
    Settings->FTPUploadToSubFolders = true;
    std::vector<std::string> boxes;
    Run([&](TMFileForm& form) {
        test::PressKey(&form, Qt::Key_A, Qt::ControlModifier);
        // FtpClick does not return until the upload is over, so a message box would block the
        // test. A timer with interval 0 fires whenever the event loop is idle, notes the text of a
        // visible box and closes it.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (MsgBox.Form && MsgBox.Form->isVisible()) {
                boxes.push_back(MsgBox.Form->Labels[0] ? MsgBox.Form->Labels[0]->Caption() : "");
                MsgBox.CloseCurrent();
            }
        });
        watch.start(0);
        form.FtpClick();
        EXPECT_TRUE(form.isEnabled());
        EXPECT_TRUE(form.ProgressPanel->isHidden());
    });
    // front() is evaluated only if the check fails, which means that boxes is not empty.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    for (const char* name : {"M_Z.DDD", "M_A.DDD"})
        EXPECT_EQ(ReadAll(server.Root() / "Tacho Daten/in/M_Files" / name), ReadAll(MFiles() / name)) << name;
}

} // namespace
} // namespace qelm
