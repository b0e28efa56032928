/*
 * Checks how paths are split, joined and given another extension, with "/" as the separator.
 */
#include "platform/rtl/paths.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(Paths, PathPartsUseSlashes) {
    EXPECT_EQ(IncludeTrailingPathDelimiter("/data"), "/data/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/data/"), "/data/");
    // An empty path stays empty, as a slash would turn it into the root folder.
    EXPECT_EQ(IncludeTrailingPathDelimiter(""), "");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/data/"), "/data");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
    EXPECT_EQ(ExtractFileName("/a/b/C.DDD"), "C.DDD");
    EXPECT_EQ(ExtractFileName("C.DDD"), "C.DDD");
    EXPECT_EQ(ExtractFilePath("/a/b/C.DDD"), "/a/b/");
    EXPECT_EQ(ExtractFilePath("C.DDD"), "");
    EXPECT_EQ(ExtractFileExt("/a/b/C.x.DDD"), ".DDD");
    // The dot belongs to the folder, so the file has no extension.
    EXPECT_EQ(ExtractFileExt("/a.b/C"), "");
    EXPECT_EQ(ChangeFileExt("/a/C.DDD", ".zqdrv"), "/a/C.zqdrv");
    EXPECT_EQ(ChangeFileExt("/a.b/C", ".txt"), "/a.b/C.txt");
}

} // namespace
} // namespace qelm
