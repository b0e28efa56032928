#pragma once

// "The same file" as the file system knows it: the same device and inode, so that a link, a bind
// mount or another spelling of a path never passes for a second file beside the first.

#include <map>
#include <string>
#include <utility>

namespace qelm {

// True when both paths reach one existing file or folder (links followed); false when either
// cannot be reached.
bool SameFileIdentity(const std::string& a, const std::string& b);

// True when both files can be read and hold the same bytes.
bool SameFileBytes(const std::string& a, const std::string& b);

// True when `inner` is the folder `outer` or lies somewhere below it: the existing part of
// `inner`, links resolved, and each of its parents up to the root is compared with `outer` by
// identity, so that a bind mount of `outer` counts as `outer`. False when `outer` cannot be
// reached or either is empty.
bool FolderWithin(const std::string& inner, const std::string& outer);

// True when one of the folders holds the other or both are one (FolderWithin both ways).
bool FoldersShareFiles(const std::string& a, const std::string& b);

// Whether two folders are one, as a file made in one of them shows: a view with a device of its
// own (FUSE, a network share of the folder mounted back) passes every identity check.
enum class TFolderSight { Apart, Same, Unknown };

// A probe file with a random name is made in `folder`, looked for in `other` and removed again;
// Unknown when it cannot be made, so that nothing proves the folders apart. A folder that does
// not exist is apart from any.
TFolderSight ProbeFolders(const std::string& folder, const std::string& other);

// The probes of one run, each pair of folders probed once.
class TFolderProbes {
public:
    TFolderSight Sight(const std::string& folder, const std::string& other);

private:
    std::map<std::pair<std::string, std::string>, TFolderSight> FSights;
};

} // namespace qelm
