// The driver page's message tab over three messages, the message composer, and the About box.
#include "chrome/kuvo_list_view.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "dialogs/about_form.h"
#include "dialogs/create_message_form.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/fixtures/message_file.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/showcase/main_window_render.h"
#include "tests/showcase/showcase.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>

namespace qelm::showcase {
namespace {

namespace fs = std::filesystem;

// Writes one message to folder/key/name. The name may carry a subfolder, as
// "Read/20240302081000.zeqmsg" does, so the parent directories are created from the full path.
// Only the day varies in the mail date; the month and the time 10:15 are fixed.
void WriteMessage(const std::string& folder, const std::string& key, const std::string& name,
                  const std::string& topic, int day, const std::string& text) {
    const fs::path file = fs::path(folder) / key / name;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns. Binary mode keeps the line ends as given.
    std::ofstream(file, std::ios::binary)
        << test::DriverMessageText(key, topic, test::MailDate(2024, 3, day, 10, 15), text);
}

QImage RenderMainWindowMessages() {
    test::TTempDir root;
    test::TArchiveSandbox sandbox(root.Path());
    test::WriteListArchive(1, 3, 1);
    // The message folder lies under the temporary root and ends in a slash. It is set before the
    // window is rendered, since the callback reads it back from the settings.
    Settings->MessageFolder = (root.Path() / "messages").string() + "/";
    fs::create_directories(Settings->MessageFolder);
    RegWriteInteger("DriversPage", 0);
    return RenderMainWindow([](TMainWindowStage& window) {
        TKuvoListView* drivers = window.MasterLists().Controls().ActiveDrivers;
        // Two rows are needed, because the selection below moves from row 1 to row 0.
        if (drivers->GetItemCount() < 2)
            return;
        const std::string key = drivers->GetItem(0)->Key, folder = Settings->MessageFolder;
        WriteMessage(folder, key, "20240304101500.zeqmsg", "Prüfung morgen", 4,
                     "Bitte morgen um 7 Uhr zur Fahrzeugprüfung kommen.\r\nDie Fahrerkarte mitbringen.");
        WriteMessage(folder, key, "Read/20240302081000.zeqmsg", "Neue Tour", 2,
                     "Ab Montag fährst du nach Kiel.");
        WriteMessage(folder, key, "20240301101500.zeqmsg", "Urlaubsantrag", 1, "Der Urlaub ist genehmigt.");
        // The messages are written after the window has opened. Going over row 1 makes the choice
        // of row 0 a change of selection that happens once the files exist.
        drivers->SetItemIndex(1);
        drivers->SetItemIndex(0);
        window.Controls().FDetailTabs.Driver->SetActivePage(4);
    });
}

QImage RenderCreateMessage() {
    TCreateMessageForm form;
    std::string topic = "Prüfung morgen",
                text = "Bitte morgen um 7 Uhr zur Fahrzeugprüfung kommen.\nDie Fahrerkarte mitbringen.";
    return GrabModal([&] { form.Execute(nullptr, "Jörg Müller", topic, text); });
}

QImage RenderAbout() {
    TAboutForm form;
    // Version and time are constants, so the picture does not change from build to build.
    return GrabModal([&] { form.Execute(nullptr, VersionNumbersOf("3.0.0.382"), 1429099200); });
}

QELM_SHOWCASE_ENTRY("main-window-messages", RenderMainWindowMessages);
QELM_SHOWCASE_ENTRY("create-message", RenderCreateMessage);
QELM_SHOWCASE_ENTRY("about", RenderAbout);

} // namespace
} // namespace qelm::showcase
