#pragma once

// Data files are replaced whole: the bytes go to a temporary file in the target's folder, are
// flushed to the disk, may be checked there, and the temporary file is renamed over the target.
// A failure at any step, a failed check included, leaves the old file as it was.

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace qelm {

// `check` reads the written temporary file (its path is given) before it takes the target's place.
using TWrittenFileCheck = std::function<bool(const std::string& writtenFile)>;

// On failure errno tells why (EIO for a failed check).
bool WriteFileAtomic(const std::string& fileName, std::string_view bytes, mode_t mode = 0644,
                     const TWrittenFileCheck& check = {});

// For tests: the bytes of every later write go to this device instead ("/dev/full" makes every
// write fail as on a full disk); an empty name ends the redirection.
void RedirectAtomicWrites(const std::string& device);

enum class TNewFileResult { Written, NameTaken, Failed };
// As WriteFileAtomic, but the finished file only takes a free name: a file of that name, also one
// that appeared during the write, is never replaced.
TNewFileResult WriteNewFileAtomic(const std::string& fileName, std::string_view bytes, mode_t mode = 0644);

// Many files written whole at once: each goes to its temporary file as it is added; Commit
// flushes them (on a local disk with one flush of each file system), gives each its name and
// flushes each folder once. A file written and flushed
// alone costs the disk a round trip for the file and one for its folder, which for many small
// files outweighs everything else.
class TAtomicWriteBatch {
public:
    TAtomicWriteBatch() = default;
    TAtomicWriteBatch(const TAtomicWriteBatch&) = delete;
    TAtomicWriteBatch& operator=(const TAtomicWriteBatch&) = delete;
    // Files not committed are not written.
    ~TAtomicWriteBatch();

    // `replace`: the file replaces one of its name, as WriteFileAtomic; else it only takes a free
    // name, as WriteNewFileAtomic.
    void Add(const std::string& fileName, std::string_view bytes, bool replace, mode_t mode = 0644);
    std::size_t Size() const { return FStaged.size(); }
    // One result per file in the order added; the batch is empty afterwards.
    std::vector<TNewFileResult> Commit();

private:
    struct TStaged {
        std::string Target, Temp;
        int Fd = -1; // the temporary file, still open
        bool Replace = false;
        bool FlushedWhole = false; // with its file system, not on its own
        bool Flushed = false;      // by the flush of its file system
        TNewFileResult Result = TNewFileResult::Failed;
    };
    void FlushFileSystems();
    static TNewFileResult TakeName(TStaged& staged);

    std::vector<TStaged> FStaged;
};

// True for a name of the temporary files above (".name.XXXXXX"), which a killed save leaves behind.
bool IsAtomicTemporaryName(std::string_view fileName);
// Deletes the temporary files of killed saves in the folder that were last written more than
// `minAgeSeconds` ago; younger ones may belong to a save still running.
void RemoveStaleTemporaries(const std::string& folder, int minAgeSeconds);

} // namespace qelm
