/*
 * Checks how filter texts of the form "caption|patterns" reach the Qt file dialog. One test
 * compares the converted captions directly. The other opens a real save dialog on a temporary
 * folder and reads from inside its modal loop which files it lists, so its inspection step has to
 * be queued before the dialog opens.
 */
#include "platform/shell/open_file_dialog.h"
#include "platform/shell/save_file_dialog.h"
#include "tests/support/modal_steps.h"
#include "tests/support/temp_dir.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListView>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// A caption that already names its patterns, in whatever letter case, is kept, with commas between
// patterns turned into blanks. Otherwise the patterns are added: "Text (*.txt)" lacks *.LOG and
// gets the whole list.
TEST(FileDialogFilters, CaptionsShowThePlainPatternsTheyName) {
    struct TCase {
        const char* Filter;
        std::vector<std::string> Shown;
    };
    const TCase cases[] = {
        {"Excel file (*.xlsx)|*.xlsx", {"Excel file (*.xlsx)"}},
        {"Zip file (*.zip)|*.ZIP", {"Zip file (*.zip)"}},
        {"Keys (*.pkr, *.asc)|*.PKR;*.ASC", {"Keys (*.pkr *.asc)"}},
        {"Downloads|*.DDD;*.ESM", {"Downloads (*.DDD *.ESM)"}},
        {"Text (*.txt)|*.TXT;*.LOG", {"Text (*.txt) (*.TXT *.LOG)"}},
        {"A (*.a)|*.a|B (*.b)|*.b", {"A (*.a)", "B (*.b)"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(NameFilters(c.Filter), c.Shown) << c.Filter;
}

// The names the open dialog lists in its folder once the file system model has read it.
std::vector<std::string> ListedNames(QFileDialog& dialog) {
    // The list is found by the object name that Qt's own dialog gives it. Without it the result is
    // empty and the caller's comparison fails.
    auto* list = dialog.findChild<QListView*>("listView");
    std::vector<std::string> names;
    if (!list)
        return names;
    QElapsedTimer clock;
    clock.start();
    // The model fills in while events are processed, so this polls for up to three seconds. It
    // waits for two rows because the caller expects two matching files.
    while (clock.elapsed() < 3000) {
        QApplication::processEvents();
        const int rows = list->model()->rowCount(list->rootIndex());
        if (rows >= 2) {
            for (int row = 0; row < rows; ++row)
                names.push_back(
                    list->model()->index(row, 0, list->rootIndex()).data().toString().toStdString());
            break;
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileDialogFilters, PatternsMatchInAnyLetterCase) {
    test::TTempDir dir;
    for (const char* name : {"A.XLSX", "b.xlsx", "c.txt"})
        std::ofstream(dir / name) << name;
    TSaveFileRequest request;
    request.Filter = "Excel file (*.xlsx)|*.xlsx";
    request.StartFolder = dir.Path().string();
    std::vector<std::string> listed;
    QString shownFilter;
    // Queued first, because ExecuteSaveFileDialog does not return until the dialog closes.
    test::WhenReady([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
                    [&] {
                        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                        shownFilter = dialog->selectedNameFilter();
                        listed = ListedNames(*dialog);
                        // Closes the dialog, which lets the blocked call return false.
                        dialog->reject();
                    });
    std::string chosen;
    EXPECT_FALSE(ExecuteSaveFileDialog(nullptr, request, {}, chosen));
    EXPECT_EQ(shownFilter.toStdString(), "Excel file (*.xlsx)");
    EXPECT_EQ(listed, (std::vector<std::string>{"A.XLSX", "b.xlsx"}));
}

} // namespace
} // namespace qelm
