#pragma once
// The run with a folder target: every file missing or older on the other side is copied, with
// its modification time; nothing is deleted. A missing source folder counts as empty.
#include "dialogs/sync_run.h"
#include "dialogs/sync_targets.h"

namespace qelm {

// The files under the folder, without "cache" and "manual" folders, temporaries of atomic writes
// and linked folders; a missing folder has none.
int CountFiles(const std::string& folder);

TSyncOutcome RunFolderSync(const TDirEntry& entry, const TSyncFolders& archive, TSyncRunView& view);

} // namespace qelm
