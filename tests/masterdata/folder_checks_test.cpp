/*
 * Checks the rules for choosing data and import folders against real directories: overlap, write
 * probes, the combined check with its messages, and the browse dialog. Temporary folders serve as
 * the good cases and /proc as a place where nothing can be created. Messages to the user are
 * caught by a recorder or read from the error box, so no test waits for a person. Texts are
 * compared through LangText, which keeps the expectations independent of the current language.
 */
#include "controls/zeq_label.h"
#include "masterdata/folder_checks.h"
#include "platform/shell/folder_dialog.h"
#include "startup/languages.h"
#include "tests/support/temp_dir.h"
#include "ui/xelt_message.h"
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::TTempDir;

// Joins in the folder form used by the settings, with the final "/" that fs::path leaves off.
std::string Slash(const fs::path& path) {
    return path.string() + "/";
}

// Throws if the folder does not exist, so a true result also proves that it is there.
bool Empty(const fs::path& folder) {
    return fs::is_empty(folder);
}

TEST(FolderChecks, FoldersOverlapByResolvedPrefix) {
    TTempDir dir;
    fs::create_directories(dir / "d/x");
    // "link" points at "d", so the rows using it hold only if both paths are resolved before they
    // are compared.
    fs::create_directory_symlink(dir / "d", dir / "link");
    // Containment counts in both directions, and equal folders overlap with or without the final
    // "/". The comparison stops at whole folder names: "/d/" is no prefix of "/d2/", nor "d/x/" of
    // "d/xy/". Case matters, and an empty or blank folder overlaps nothing.
    struct TCase {
        std::string A, B;
        bool Overlap;
    } cases[] = {
        {"/d/", "/d/imp/", true},
        {"/d/imp/", "/d/", true},
        {"/d/", "/d2/", false},
        {"", "/d/", false},
        {"  ", "/d/", false},
        {"/d", "/d/", true},
        {"/D/", "/d/", false},
        {Slash(dir / "link"), Slash(dir / "d/x"), true},
        {Slash(dir / "d/x"), Slash(dir / "link/x"), true},
        {Slash(dir / "d/x"), Slash(dir / "d/xy"), false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FoldersOverlap(c.A, c.B), c.Overlap) << c.A << " / " << c.B;
}

TEST(FolderChecks, ProbesLeaveNothingAndFailWhereNothingCanBeWritten) {
    TTempDir dir;
    EXPECT_TRUE(FolderWritable(Slash(dir.Path())));
    EXPECT_TRUE(Empty(dir.Path()));
    EXPECT_FALSE(FolderWritable("/proc/"));
    // FolderWritable fails on a folder that is not there, whereas FolderUsable below creates it
    // along with its parents.
    EXPECT_FALSE(FolderWritable(Slash(dir / "missing")));

    EXPECT_TRUE(FolderUsable((dir / "a/b/c").string()));
    EXPECT_TRUE(fs::is_directory(dir / "a/b/c"));
    EXPECT_TRUE(Empty(dir / "a/b/c"));
    EXPECT_FALSE(FolderUsable("/proc/x/"));
    // A file where the folder belongs.
    fs::path file = dir / "file";
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // probe runs.
    std::ofstream(file) << "x";
    EXPECT_FALSE(FolderUsable(Slash(file)));
}

// Stands in for the user: keeps each error and question and replies with Answer. The callbacks
// hold a pointer to this object, so it must stay in place and outlive the check using them.
struct TRecordingUser {
    std::vector<std::string> Errors, Questions;
    bool Answer = true;
    TFolderCheckUser User() {
        return {[this](const std::string& text) { Errors.push_back(text); },
                [this](const std::string& text) {
                    Questions.push_back(text);
                    return Answer;
                }};
    }
};

TEST(FolderChecks, CheckFoldersStopsAtTheFirstFailingRule) {
    TTempDir dir;
    // Both folders lie in one temporary directory and so on one drive, which is what triggers the
    // question in the "one drive" rows.
    const std::string data1 = Slash(dir / "data1"), data2 = Slash(dir / "data2");
    const std::string sameDrive = LangText(2840) + "|" + LangText(2305) + "||<b>" + LangText(2306);
    // Each row breaks one rule, and the order of the rules shows in the results. "import under the
    // second" has double save on and both folders on one drive, yet reports just the overlap, so
    // overlaps are judged before the drive question is asked.
    struct TCase {
        const char* Name;
        TCheckedFolders Folders;
        bool Answer;
        bool Result;
        std::string Error;
        std::string Question;
    } cases[] = {
        {"empty first folder",
         {"", data2, "", false},
         true,
         false,
         LangText(2959) + "|||<b>" + LangText(2960),
         ""},
        {"import inside the first", {data1, data2, data1 + "imp", false}, true, false, LangText(3130), ""},
        {"second inside the first", {data1, data1 + "b/", "", true}, true, false, LangText(3126), ""},
        {"import under the second", {data1, data2, data2 + "imp/", true}, true, false, LangText(3130), ""},
        {"one drive, answered No", {data1, data2, "", true}, false, false, "", sameDrive},
        {"one drive, answered Yes", {data1, data2, "", true}, true, true, "", sameDrive},
        {"double save off ignores the second", {data1, "/proc/x/", "", false}, true, true, "", ""},
        {"unusable second",
         {data1, "/proc/x/", "", true},
         true,
         false,
         LangText(2959) + "|/proc/x/||<b>" + LangText(2960),
         ""},
        {"import cannot be created", {data1, data2, "/proc/i/", false}, true, false, LangText(3127), ""},
    };
    for (const TCase& c : cases) {
        TRecordingUser user;
        user.Answer = c.Answer;
        // Starts as true so that the later check proves CheckFolders cleared it. The first folder
        // equals the current setting, hence no change.
        bool changed = true;
        EXPECT_EQ(CheckFolders(c.Folders, data1, changed, user.User()), c.Result) << c.Name;
        EXPECT_EQ(user.Errors.empty() ? "" : user.Errors[0], c.Error) << c.Name;
        EXPECT_EQ(user.Questions.empty() ? "" : user.Questions[0], c.Question) << c.Name;
        // A check that carried on after a failure would leave a second message here.
        EXPECT_LE(user.Errors.size() + user.Questions.size(), 1u) << c.Name;
        if (c.Result) {
            EXPECT_FALSE(changed) << c.Name;
        }
    }
}

TEST(FolderChecks, ImportFolderIsCreatedOnlyWhenGivenAndChangeIsExact) {
    TTempDir dir;
    const std::string data1 = Slash(dir / "data1");
    TRecordingUser user;
    bool changed = false;
    EXPECT_TRUE(CheckFolders({data1, "", "  ", false}, data1, changed, user.User()));
    EXPECT_FALSE(changed);
    // One entry means that the check created data1 itself and made nothing out of the blank import
    // folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);

    EXPECT_TRUE(CheckFolders({data1, "", (dir / "imp/new").string(), false}, data1, changed, user.User()));
    EXPECT_TRUE(fs::is_directory(dir / "imp/new"));

    // The setting holds the final "/": a typed folder without it counts as changed.
    EXPECT_TRUE(CheckFolders({dir.Path().string() + "/data1", "", "", false}, data1, changed, user.User()));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(user.Errors.empty());
}

// Runs a browse with the picker answering `answer`; returns the error box's first line, if any.
std::string BrowseWith(std::string& folder, const std::optional<std::string>& answer, bool writeTest,
                       bool& result, std::string& start) {
    // Replaces the system's folder picker and notes where it would have opened. An empty answer
    // plays a cancelled dialog: chosen stays untouched and the hook returns false.
    FolderDialogHook = [&](const std::string& from, std::string& chosen) {
        start = from;
        if (answer)
            chosen = *answer;
        return answer.has_value();
    };
    std::string shown;
    // A browse that shows no box leaves the timer pending: the guard drops it with this call.
    QObject guard;
    QTimer::singleShot(0, &guard, [&] {
        if (MsgBox.Form) {
            shown = MsgBox.Form->Labels[0]->Caption();
            MsgBox.CloseCurrent();
        }
    });
    result = BrowseFolder(nullptr, folder, writeTest);
    // The hook refers to locals of this function and must not survive the return.
    FolderDialogHook = nullptr;
    return shown;
}

TEST(FolderChecks, BrowseAddsTheSlashAndTestsTheChosenFolder) {
    TTempDir dir;
    fs::create_directory(dir / "q");
    std::string folder = Slash(dir.Path());
    bool result = false;
    std::string start;
    EXPECT_EQ(BrowseWith(folder, (dir / "q").string(), true, result, start), "");
    EXPECT_TRUE(result);
    EXPECT_EQ(start, Slash(dir.Path()));
    EXPECT_EQ(folder, Slash(dir / "q"));
    EXPECT_TRUE(Empty(dir / "q"));

    // The failed write test raises the box, but the chosen folder is still taken over, with its
    // slash added. The box label holds the text up to the first "|", hence the cut.
    EXPECT_EQ(BrowseWith(folder, std::string("/proc"), true, result, start),
              LangText(3304).substr(0, LangText(3304).find('|')));
    EXPECT_EQ(folder, "/proc/");

    folder = Slash(dir / "gone");
    // Cancelling leaves the folder as it was, even though it does not exist.
    EXPECT_EQ(BrowseWith(folder, std::nullopt, true, result, start), "");
    EXPECT_FALSE(result);
    EXPECT_EQ(folder, Slash(dir / "gone"));
    EXPECT_NE(start, folder); // a missing folder starts in the documents folder
}

} // namespace
} // namespace qelm
