/*
 * Covers the exchange of licence checks through files: a check file written per driver, and a
 * result file whose lines are parsed, handed over and then emptied. The text and line functions
 * are tested on plain strings, the file functions on temporary folders, with a second folder
 * standing for places outside the message folder. Links, odd keys and a lock held by another
 * process show when the code has to leave the files alone. A take reports whether the result file
 * was taken, missing or busy, and the tests check that state together with the file's content.
 */
#include "mainwindow/commands/licences/licence_check_files.h"

#include "archive/driver_data.h"
#include "platform/rtl/date_time.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// The nation 13 padded to three digits, an underscore and the card number, which matches the
// fields set in Driver().
constexpr const char* kKey = "013_DF000001234560";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::unique_ptr<TDriverData> Driver(const std::string& key = kKey) {
    auto driver = std::make_unique<TDriverData>(key);
    driver->CardNation = 13;
    driver->CardNumber = "DF000001234560";
    driver->SetIdentity("Müller", "Jörg", 25698, "de");
    return driver;
}

TEST(DriverCheckFile, HoldsTheLinesInOrderWithCrLf) {
    auto driver = Driver();
    // Of the two checks only 46000 reaches the text, in the single lcd line.
    driver->LicenceChecks = {45000, 46000};
    driver->LicenceTokenId = "04A1B2C3";
    EXPECT_EQ(DriverCheckFileText(*driver),
              "<ZEQDRV_013_DF000001234560>\r\ncst:13\r\ncno:DF000001234560\r\ncsn:Müller\r\ncfn:Jörg\r\n"
              "cbd:25698\r\nclg:de\r\nlcd:46000\r\nlti:04A1B2C3\r\n");
}

// The lines for the last check and the token vanish when there is none, while the other fields
// keep their line with an empty value or 0.
TEST(DriverCheckFile, LeavesOutWhatTheDriverLacks) {
    TDriverData driver("D_X_00000000000000");
    EXPECT_EQ(DriverCheckFileText(driver),
              "<ZEQDRV_D_X_00000000000000>\r\ncst:0\r\ncno:\r\ncsn:\r\ncfn:\r\ncbd:0\r\nclg:\r\n");
}

class LicenceCheckFolder : public testing::Test {
protected:
    std::string Folder() const { return FRoot.Path().string() + "/"; }
    fs::path ResultFile() const { return FRoot / LicenseCheckResultFile; }
    // The check file of the driver of kKey, in the driver's own folder.
    fs::path CheckFile() const { return FRoot / kKey / "013_DF000001234560.vkdrv"; }
    // Runs one take on the result file, checks the state it reports and returns the lines it
    // delivered, so a test can look at both.
    std::vector<TLicenseCheckResult> Take(TResultFileTake expected) {
        std::vector<TLicenseCheckResult> results;
        EXPECT_EQ(TakeLicenseCheckResults(Folder(), results), expected);
        return results;
    }
    test::TTempDir FRoot;
    test::TTempDir FOutside;
};

TEST_F(LicenceCheckFolder, WritesTheFileInTheDriversFolder) {
    auto driver = Driver();
    ASSERT_TRUE(WriteDriverCheckFileIn(Folder(), *driver));
    EXPECT_EQ(ReadAll(CheckFile()), DriverCheckFileText(*driver));
}

TEST_F(LicenceCheckFolder, KeysThatLeaveTheFolderWriteNothing) {
    // The message folder lies one level below the temporary root, so a file written through a key
    // such as \"../escape\" would land in the root, where the count at the end would find it.
    const fs::path inner = FRoot / "inner";
    fs::create_directory(inner);
    for (const char* key : {"../escape", "a/b", "..", ".", "a\\b"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(MakeDriverMessageFolder(inner.string() + "/", key).empty());
        EXPECT_FALSE(WriteDriverCheckFileIn(inner.string() + "/", *Driver(key)));
    }
    EXPECT_TRUE(fs::is_empty(inner));
    // The one entry is the inner folder itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(FRoot.Path()), fs::directory_iterator()), 1);
}

TEST_F(LicenceCheckFolder, LinksAreReplacedNotWrittenThrough) {
    const fs::path target = FOutside / "precious";
    WriteAll(target, "keep");
    // The driver's folder is made beforehand so that the link can already sit where the check file
    // belongs.
    fs::create_directory(FRoot / kKey);
    const fs::path file = CheckFile();
    fs::create_symlink(target, file);
    ASSERT_TRUE(WriteDriverCheckFileIn(Folder(), *Driver()));
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(ReadAll(target), "keep");

    // A linked driver folder would lead the file elsewhere: nothing is written.
    fs::create_symlink(FOutside.Path(), FRoot / "013_DF000009999999");
    EXPECT_FALSE(WriteDriverCheckFileIn(Folder(), *Driver("013_DF000009999999")));
    // Only the target file made above is in the outside folder, so nothing was written through the
    // linked folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(FOutside.Path()), fs::directory_iterator()), 1);
}

TEST(LicenceCheckLine, AcceptsOnlyTheExactForm) {
    // The form is an 18 character key, five digits of day and five digits of seconds, divided by
    // bars. Seconds are a fraction of a day: 43200 / 86400 gives 46000.5, and 86400 moves on to
    // 46001. Day 40000 is a lower bound that is itself excluded, so it is ignored with 0 seconds
    // and accepted with 1.
    const struct {
        const char* line;
        double time; // 0: ignored
    } cases[] = {
        {"013_DF000001234560|46000|00000", 46000},
        {"013_DF000001234560|46000|43200", 46000.5},
        {"013_DF000001234560|46000|86400", 46001},
        {"013_DF000001234560|40000|00000", 0},
        {"013_DF000001234560|40000|00001", 40000 + 1 / 86400.0},
        {"013_DF000001234560|00000|00000", 0},
        {"013_DF000001234560|4600|000000", 0},
        {"013_DF000001234560|46000|0000", 0},
        {"013_DF000001234560|46000|000000", 0},
        {"0130DF000001234560|46000|00000", 0},
        {"013_DF000001234560|4600a|00000", 0},
        {"013_DF000001234560|46000| 0000", 0},
        {"013_DF000001234560|-4600|00000", 0},
        {"013_DF000001234560:46000|00000", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = ParseLicenseCheckLine(c.line);
        // A time of 0 in the table stands for no result, which works because no accepted line can
        // have that time.
        ASSERT_EQ(result.has_value(), c.time != 0);
        if (result) {
            EXPECT_EQ(result->DriverId, "013_DF000001234560");
            EXPECT_DOUBLE_EQ(result->CheckTime, c.time);
        }
    }
}

TEST(LicenceCheckLine, SplitsAtEveryLineEndAndStopsAtNul) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(ResultFileLines("a\rb\nc\r\nd"), (V{"a", "b", "c", "d"}));
    // The length is given because a view built from the literal alone would end at the NUL. The
    // empty second entry is the line that had begun when the NUL cut it off.
    EXPECT_EQ(ResultFileLines(std::string_view("a\r\n\0b\r\n", 7)), (V{"a", ""}));
    // An empty line is kept, and so is the empty rest after the last line end; the parser has to
    // ignore both.
    EXPECT_EQ(ResultFileLines("a\n\nb\r\n"), (V{"a", "", "b", ""}));
}

TEST_F(LicenceCheckFolder, TakesTheValidLinesAndEmptiesTheFile) {
    // The four good lines are ended in different ways, with a short line between them. The fourth
    // lies behind a NUL and is lost, so three results remain. The NUL is added as a string of its
    // own because a literal would end there.
    WriteAll(ResultFile(), "013_DF000001234560|46000|00000\r\nshort\n013_DF000001234561|46001|00000\r"
                           "013_DF000001234562|46002|00000" +
                               std::string(1, '\0') + "013_DF000001234563|46003|00000\r\n");
    const auto results = Take(TResultFileTake::Taken);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].DriverId, "013_DF000001234560");
    EXPECT_EQ(results[1].DriverId, "013_DF000001234561");
    EXPECT_EQ(results[2].DriverId, "013_DF000001234562");
    EXPECT_EQ(fs::file_size(ResultFile()), 0u);

    // An emptied file still counts as taken, with no results; missing is kept for a file that is
    // not there.
    EXPECT_TRUE(Take(TResultFileTake::Taken).empty());
    EXPECT_EQ(fs::file_size(ResultFile()), 0u);
}

TEST_F(LicenceCheckFolder, NothingToTakeWithoutFileOrFolder) {
    Take(TResultFileTake::Missing);
    std::vector<TLicenseCheckResult> results;
    EXPECT_EQ(TakeLicenseCheckResults(Folder() + "gone/", results), TResultFileTake::Missing);
    EXPECT_EQ(TakeLicenseCheckResults("", results), TResultFileTake::Missing);
}

TEST_F(LicenceCheckFolder, ALinkOrAFolderInPlaceOfTheResultFileIsNotRead) {
    const fs::path target = FOutside / "precious";
    const std::string line = "013_DF000001234560|46000|00000\r\n";
    WriteAll(target, line);
    fs::create_symlink(target, ResultFile());
    // Busy also stands for something other than a plain file at that path, and the target of the
    // link keeps its content.
    EXPECT_TRUE(Take(TResultFileTake::Busy).empty());
    EXPECT_EQ(ReadAll(target), line);

    fs::remove(ResultFile());
    fs::create_directory(ResultFile());
    EXPECT_TRUE(Take(TResultFileTake::Busy).empty());
}

// Another process holds a lock on the file, as the terminal does while it appends.
class TLockHolder {
public:
    // Locks set with fcntl belong to a process and do not hold off their own owner, so a child has
    // to take the lock. The ready pipe tells the parent how the locking went, and closing the
    // release pipe lets the child end.
    explicit TLockHolder(const fs::path& file) {
        int ready[2], release[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(release), 0);
        FChild = fork();
        if (FChild == 0) {
            close(ready[0]);
            // The child must drop its copy of the write end, or its read below would never see the
            // end of the pipe and the child would not exit.
            close(release[1]);
            const int fd = open(file.c_str(), O_RDWR);
            // Start and length stay zero, which with SEEK_SET locks the whole file, including what
            // is appended later.
            struct flock range {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            const char ok = fcntl(fd, F_SETLK, &range) == 0 ? 1 : 0;
            (void)!write(ready[1], &ok, 1);
            char done;
            (void)!read(release[0], &done, 1);
            // Leaves without running the exit handlers and flushing the buffers the child
            // inherited from the test process.
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        char ok = 0;
        // Blocks until the child has tried the lock, so a test cannot reach the file before it is
        // held.
        EXPECT_EQ(read(ready[0], &ok, 1), 1);
        EXPECT_EQ(ok, 1);
        close(ready[0]);
        FRelease = release[1];
    }
    ~TLockHolder() { Release(); }
    // Closing the pipe ends the child's read, and waiting for the child makes sure its lock is
    // gone on return. The descriptor is set to -1, so the destructor does nothing after an
    // explicit call.
    void Release() {
        if (FRelease < 0)
            return;
        close(FRelease);
        FRelease = -1;
        waitpid(FChild, nullptr, 0);
    }

private:
    pid_t FChild = -1;
    int FRelease = -1;
};

TEST_F(LicenceCheckFolder, ALockedFileIsLeftForTheNextPass) {
    const std::string line = "013_DF000001234560|46000|00000\r\n";
    WriteAll(ResultFile(), line);
    TLockHolder holder(ResultFile());
    EXPECT_TRUE(Take(TResultFileTake::Busy).empty());
    // A busy file must keep its line, because the take after the release has to find it.
    EXPECT_EQ(ReadAll(ResultFile()), line);
    holder.Release();
    EXPECT_EQ(Take(TResultFileTake::Taken).size(), 1u);
    EXPECT_EQ(fs::file_size(ResultFile()), 0u);
}

} // namespace
} // namespace qelm
