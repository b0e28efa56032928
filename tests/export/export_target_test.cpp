/*
 * Checks where an export goes and what it is called: the remembered folder with its fallback, the
 * names made from a day and a person, and the splitting of a path. Folders are handed back with a
 * closing slash.
 */
#include "export/export_target.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "tests/support/temp_dir.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

TEST(ExportTarget, RememberedFolders) {
    test::TTempDir dir;
    const std::string documents = (dir / "Documents").string();
    fs::create_directory(documents);
    EXPECT_EQ(ResolveRememberedFolder("", documents), documents + "/");
    // A folder on a medium that is not there falls back to the documents and must not be created,
    // unlike the missing folder below, which is made together with its parent.
    EXPECT_EQ(ResolveRememberedFolder("/media/nobody-here/STICK/export/", documents), documents + "/");
    EXPECT_FALSE(fs::exists("/media/nobody-here"));
    EXPECT_EQ(ResolveRememberedFolder("relative/folder", documents), documents + "/");
    const std::string missing = (dir / "new" / "deeper").string();
    EXPECT_EQ(ResolveRememberedFolder(missing, documents), missing + "/");
    EXPECT_TRUE(fs::is_directory(missing));
}

TEST(ExportTarget, Names) {
    const int day = static_cast<int>(EncodeDate(2024, 5, 15));
    EXPECT_EQ(DefaultZipName(day), "Export_2024-05-15.zip");
    EXPECT_EQ(WithExtension("/a/report.txt", ".zip"), "/a/report.zip");
    EXPECT_EQ(WithExtension("/a/report.txt", ".xlsx"), "/a/report.xlsx");
    EXPECT_EQ(WithExtension("/a/report", ".zip"), "/a/report.zip");
    // Taken from the language table, so the expected name follows the loaded language.
    const std::string caption = LangText(1067) + " - " + LangText(1618);
    EXPECT_EQ(DefaultWorkbookName("XlsDrvSum", day, DriverFileNamePart("Doe", "John")),
              "2024-05-15_" + caption + "_Doe, John");
    EXPECT_EQ(DefaultWorkbookName("XlsDrvSum", day, ""), "2024-05-15_" + caption);
    // A slash becomes "%", so a name cannot open a subfolder; the dots stay.
    EXPECT_EQ(DefaultWorkbookName("XlsDrvSum", day, DriverFileNamePart("A/B", "..")),
              "2024-05-15_" + caption + "_A%B, ..");
    EXPECT_EQ(DefaultWorkbookName("XlsCmpVeh", day, "../etc"), "2024-05-15_" + LangText(2909) + "_..%etc");
    // No default name exists for this kind, which the empty result tells.
    EXPECT_EQ(DefaultWorkbookName("AutDrv", day, "x"), "");
    EXPECT_EQ(FolderOf("/a/b/Export.zip"), "/a/b/");
    EXPECT_EQ(FolderOf("Export.zip"), "");
}

} // namespace
} // namespace qelm
