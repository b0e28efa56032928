#include "acquisition/vantor_download.h"
#include "platform/rtl/date_time.h"
#include "tests/acquisition/folder_tree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

namespace qelm {
namespace {

using test::Exists;
using test::ReadText;
using test::WriteText;

class VantorDownloadTest : public test::TArchiveSandbox {
protected:
    void SetUp() override {
        TArchiveSandbox::SetUp();
        setenv("QELM_VANTOR_SERVER", Folder("server").c_str(), 1);
        std::filesystem::create_directories(Folder("server"));
        std::filesystem::create_directories(Folder("target"));
    }
    void TearDown() override {
        // Cleared so that neither the folder nor a server time set by one test reaches the next.
        unsetenv("QELM_VANTOR_SERVER");
        unsetenv("QELM_VANTOR_TIME");
        TArchiveSandbox::TearDown();
    }

    // Runs one fetch and gives the count of the done message.
    std::intptr_t Fetch(const std::string& target, const std::string& library = QELM_VANTOR_STAND_IN) {
        // Declared outside the block so that it outlives the thread object that writes to it. A
        // second done message would make set_value throw, and a run without one would leave get
        // waiting forever.
        std::promise<std::pair<unsigned, std::intptr_t>> done;
        {
            TDownloadVantorFilesThread thread(
                [&](unsigned msg, std::intptr_t, std::intptr_t count) { done.set_value({msg, count}); }, target,
                80, "terminal", library);
        }
        const auto [msg, count] = done.get_future().get();
        EXPECT_EQ(msg, WM_REMOTEDOWNLOADDONE);
        return count;
    }
};

TEST_F(VantorDownloadTest, FetchesEveryWaitingFileAndReplacesLocalOnes) {
    WriteText(Folder("server") + "a.DDD", "a");
    WriteText(Folder("server") + "b.DDD", "b");
    WriteText(Folder("server") + "c.DDD", "c");
    WriteText(Folder("target") + "b.DDD", "old");
    EXPECT_EQ(Fetch(Folder("target")), 3);
    EXPECT_EQ(ReadText(Folder("target") + "b.DDD"), "b");
    EXPECT_TRUE(std::filesystem::is_empty(Folder("server")));
}

TEST_F(VantorDownloadTest, FileTheServerKeepsIsFetchedOnce) {
    WriteText(Folder("server") + "sticky.DDD", "s");
    WriteText(Folder("server") + "z.DDD", "z");
    // The server offers names in order and cannot delete sticky.DDD, so it would offer it again
    // without end. The run stops at the repeated name with a count of 1 and never reaches z.DDD.
    EXPECT_EQ(Fetch(Folder("target")), 1);
    EXPECT_TRUE(Exists(Folder("target") + "sticky.DDD"));
    EXPECT_FALSE(Exists(Folder("target") + "z.DDD"));
}

TEST_F(VantorDownloadTest, DoneMessageComesAlsoWithoutFolderOrLibrary) {
    WriteText(Folder("server") + "a.DDD", "a");
    EXPECT_EQ(Fetch(Folder("missing")), 0);
    EXPECT_EQ(Fetch(Folder("target"), Folder("nowhere") + "ZeqVantor.so"), 0);
    EXPECT_EQ(Fetch(Folder("target"), "ZeqVantor.so"), 0); // only an absolute path is loaded
    // None of the three runs fetched the file, or the server would have deleted it.
    EXPECT_TRUE(Exists(Folder("server") + "a.DDD"));
}

TEST_F(VantorDownloadTest, ServerNamesThatAreNoPlainNamesEndTheRun) {
    // A name with a control character stands in for a forged one.
    WriteText(Folder("server") + "a\tb.DDD", "x");
    EXPECT_EQ(Fetch(Folder("target")), 0);
    EXPECT_TRUE(std::filesystem::is_empty(Folder("target")));
}

TEST_F(VantorDownloadTest, ConnectionTestNeedsSixValidNumbers) {
    struct {
        const char* answer;
        bool connected;
    } const cases[] = {
        {"2015,4,7,14,35,10", true},
        {"2015,4,7", false},
        {"2015,13,7,14,35,10", false},
        {"2015,4,7,14,35,x", false},
    };
    // The failing answers have too few numbers, a month of 13 and a letter for the seconds.
    for (const auto& c : cases) {
        setenv("QELM_VANTOR_TIME", c.answer, 1);
        TVantorManager manager("terminal", 80, QELM_VANTOR_STAND_IN);
        manager.LoadLibrary();
        ASSERT_TRUE(manager.Loaded());
        EXPECT_EQ(manager.TestConnection(), c.connected) << c.answer;
    }
    setenv("QELM_VANTOR_TIME", "2015,4,7,14,35,10", 1);
    TVantorManager manager("terminal", 80, QELM_VANTOR_STAND_IN);
    manager.LoadLibrary();
    double dateTime = 0;
    EXPECT_EQ(manager.GetServerDateTime(dateTime), 0);
    EXPECT_DOUBLE_EQ(dateTime, EncodeDate(2015, 4, 7) + EncodeTime(14, 35, 10, 0));

    // With no library loaded, the calls must report failure by their own codes instead of calling
    // into it.
    TVantorManager missing("terminal", 80, "");
    missing.LoadLibrary();
    std::string name;
    int size = 0;
    EXPECT_EQ(missing.GetServerDateTime(dateTime), 255);
    EXPECT_EQ(missing.NextFileName(name, size), -1);
    EXPECT_FALSE(missing.TestConnection());
}

} // namespace
} // namespace qelm
