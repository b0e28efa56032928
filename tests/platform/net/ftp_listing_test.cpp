/*
 * Runs listings in the MLSD, Unix and DOS formats through ParseMlsd and ParseList and compares the
 * items with expected names, folder flags, times and sizes. MLSD times are compared as fixed UTC
 * seconds, while the times of the other two formats go through Local because they are read in the
 * machine's time zone. The table is built in full before the loop checks it, so the parsers have
 * already run when the first comparison is made.
 */
#include "platform/net/ftp_listing.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Seconds since the epoch for a local wall-clock time, so the expectations hold in whatever time
// zone the tests run.
std::int64_t Local(int year, int month, int day, int hour, int minute) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving time applies on that date; 0
    // would shift summer times by an hour where it does.
    time.tm_isdst = -1;
    return std::mktime(&time);
}

TEST(FtpListing, ReadsMlsdUnixAndDosItemsWithTheirSizes) {
    // A fixed present keeps the guessed years stable. Unix lines with a time carry no year: seen
    // from 10 March 2026, "Mar 9 08:15" falls in 2026, but "Nov 30 23:59" would lie ahead and so
    // belongs to 2025.
    const std::time_t now = std::time_t(Local(2026, 3, 10, 12, 0));
    struct TCase {
        const char* Name;
        std::vector<TFtpItem> Items;
        std::vector<TFtpItem> Expected;
    } cases[] = {
        {"MLSD facts in any case; times UTC; cdir and pdir dropped",
         ParseMlsd("type=cdir;modify=20260101000000; .\r\n"
                   "Type=file;Size=3;Modify=20260102030405.123; a b.ddd\r\n"
                   "type=dir;modify=19700101000010; sub\r\n"
                   "type=OS.unix=slink;modify=20260101000000; link\r\n"),
         {{"a b.ddd", false, 1767323045, 3}, {"sub", true, 10}}},
        {"Unix lines with the year and with the time",
         ParseList("drwxr-xr-x   2 user group     4096 Dec 24  2025 Data\r\n"
                   "-rw-r--r--   1 user group     1234 Mar  9 08:15 c_1.ddd\n"
                   "-rw-r--r--   1 user group     1234 Nov 30 23:59 last year.ddd\n"
                   "drwxr-xr-x   2 user group     4096 Mar  9 08:15 ..\n"
                   "total 12\n",
                   now),
         {{"Data", true, Local(2025, 12, 24, 0, 0)},
          {"c_1.ddd", false, Local(2026, 3, 9, 8, 15), 1234},
          {"last year.ddd", false, Local(2025, 11, 30, 23, 59), 1234}}},
        {"numbers out of range drop the line, or the time from MLSD",
         ParseList("-rw-r--r--   1 user group     1234 Mar 99999999999 2025 a\n"
                   "-rw-r--r--   1 user group     1234 Mar  9 123456789012 b\n"
                   "99-99-99999999999  09:31AM  <DIR>  c\n",
                   now),
         {}},
        {"an MLSD time that is no number",
         ParseMlsd("type=file;modify=2026x101000000000000; d\r\n"),
         {{"d", false, 0}}},
        {"DOS lines",
         ParseList("12-17-26  09:31AM       <DIR>          M_Files\r\n"
                   "01-02-99  12:05PM                 5678 old file.ddd\r\n",
                   now),
         {{"M_Files", true, Local(2026, 12, 17, 9, 31)},
          {"old file.ddd", false, Local(1999, 1, 2, 12, 5), 5678}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Stops this test on a different count, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(c.Items.size(), c.Expected.size());
        for (std::size_t i = 0; i < c.Items.size(); ++i) {
            EXPECT_EQ(c.Items[i].Name, c.Expected[i].Name);
            EXPECT_EQ(c.Items[i].IsFolder, c.Expected[i].IsFolder) << c.Items[i].Name;
            EXPECT_EQ(c.Items[i].Modified, c.Expected[i].Modified) << c.Items[i].Name;
            EXPECT_EQ(c.Items[i].Size, c.Expected[i].Size) << c.Items[i].Name;
        }
    }
}

} // namespace
} // namespace qelm
