// The archive's list files of one owner or of the whole archive: a driver's attestations, a
// driver's comments and the names of the outdated files ("Out.zqdb").
#include "archive/attests_table.h"
#include "archive/comments.h"
#include "archive/outdated_table.h"
#include "fuzz/fuzz_folder.h"
#include "startup/settings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qelm;
    const std::string owner = fuzz::MessageRecipient;
    fuzz::WriteInput(Settings->AttestsPath() + owner + ".zqatt", data, size);
    fuzz::WriteInput(Settings->CommentsPath() + owner + ".zqcom", data, size);
    fuzz::WriteInput(Settings->DataPath() + "Out.zqdb", data, size);
    TAttestsTable attestations;
    attestations.Reload();
    TCommentList comments(owner);
    comments.Load();
    TOutdatedTable outdated;
    outdated.Reload();
    return 0;
}
