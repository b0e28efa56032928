// The card-file window of one driver, the signature-error window and its printed list.
#include "archive/cfile_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "dialogs/cfile_form.h"
#include "dialogs/sig_error_form.h"
#include "platform/print/print_preview.h"
#include "startup/settings.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/fixture_values.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>

namespace qelm::showcase {
namespace {

namespace fs = std::filesystem;
using test::TCardImageBuilder;

// Renders the card-file window, the signature-error window and the latter's printout, each on a
// fresh demo archive. The card files are built and written to the folder named by the global
// Settings, then read into the global CFileTable before the window opens. Both signature-error
// entries show this one list of problems, once as the window and once as a printed page.
const TError Problems[] = {
    {"C_20240311_0712_NOVAK_D1000000000001.DDD", 3, 0x0502, 0, "", true},
    {"C_20240311_0712_NOVAK_D1000000000001.DDD", 7, 0x0504, 45361, "", true},
    {"M_20240402_1530_BR-TR100.DDD", 8, 0, 0, "", false},
};

// Builds a card whose activity days carry the given dates. The typical days serve as templates and
// are reused in turn, so with three templates a fourth date would take the first again. An empty
// list gives a card without days.
void WriteCard(const std::string& name, const std::vector<std::uint32_t>& days) {
    TCardImageBuilder builder{TCardImageBuilder::TypicalContents()};
    std::vector<test::TCardDay> kept;
    for (std::size_t i = 0; i < days.size(); ++i) {
        kept.push_back(builder.Contents.Days[i % builder.Contents.Days.size()]);
        kept.back().Date = days[i];
    }
    builder.Contents.Days = kept;
    const std::vector<std::uint8_t> bytes = builder.Build();
    // Name and folder are joined without a separator, so CFilesPath has to end with one.
    const std::string path = Settings->CFilesPath() + name;
    // An output stream does not create folders, and a failed open would go unnoticed here.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

QImage RenderCardFiles() {
    TDemoArchive archive;
    WriteCard("C_20240311_0712_MUSTERMANN_DF00000123456001.DDD",
              {test::TimeRealOf(2024, 2, 12), test::TimeRealOf(2024, 3, 11)});
    WriteCard("C_20240408_0650_MUSTERMANN_DF00000123456001.DDD",
              {test::TimeRealOf(2024, 3, 12), test::TimeRealOf(2024, 4, 8)});
    WriteCard("C_20240409_1002_MUSTERMANN_DF00000123456001.DDD", {});
    // The table is created after the three files are written, so that ScanFolder finds them.
    CFileTable = std::make_unique<TCFileTable>();
    CFileTable->Reload();
    CFileTable->ScanFolder();
    QImage picture;
    // If the driver is missing, no window opens and the result is an empty image.
    if (TDriverData* driver = DriversTable->Find("013_DF000001234560"))
        picture = GrabModal([&] {
            TCFileForm form;
            QTimer::singleShot(0, [&] {
                // Sends Ctrl+A to the widget with the focus, or to the form when none has it, so
                // the window is pictured with its rows selected.
                QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
                QApplication::sendEvent(form.focusWidget() ? form.focusWidget() : &form, &selectAll);
            });
            form.Execute(nullptr, *driver);
        });
    // The table is global; dropping it here keeps these files out of later entries.
    CFileTable.reset();
    return picture;
}

QImage RenderSignatureErrors() {
    TDemoArchive archive;
    return GrabModal([&] {
        TSigErrorForm().Execute(nullptr, {std::begin(Problems), std::end(Problems)}, 2);
    });
}

QImage RenderSignatureErrorPrintout() {
    TDemoArchive archive;
    QImage page;
    // The window's own picture is dropped. The form still has to run, because Execute hands it the
    // problems that BuildPages prints.
    GrabModal([&] {
        TSigErrorForm form;
        QTimer::singleShot(0, [&] {
            TPrintPreview preview;
            // Set before BeginDoc so that it holds from the first page; the width of 1754 below
            // goes with this orientation.
            preview.Orientation = 1;
            preview.BeginDoc();
            form.BuildPages(preview);
            preview.EndDoc();
            page = preview.PageImage(1, 1754);
        });
        form.Execute(nullptr, {std::begin(Problems), std::end(Problems)}, 2);
    });
    return page;
}

QELM_SHOWCASE_ENTRY("card-files", RenderCardFiles);
QELM_SHOWCASE_ENTRY("signature-errors", RenderSignatureErrors);
QELM_SHOWCASE_ENTRY("signature-errors-printout", RenderSignatureErrorPrintout);

} // namespace
} // namespace qelm::showcase
