/*
 * Gives the sync tests a progress view that can cancel a run at a chosen point, and helpers that
 * write, date and read back file trees. The view sets Cancelled while the run reports a step or a
 * label, and the run learns of it when it next asks CancelRequested.
 */
#include "tests/dialogs/sync_fixture.h"
#include <chrono>
#include <fstream>
#include <iterator>

namespace qelm::test {

namespace fs = std::filesystem;

// With CancelAfter at 2 the second call cancels; 0 cancels at the first call, just as 1 does.
// Cancelled is not reset here.
void TRecordingRunView::Advance() {
    ++Position;
    ++Advances;
    if (CancelAfter >= 0 && Advances >= CancelAfter)
        Cancelled = true;
}

void TRecordingRunView::SetLabel2(const std::string& text) {
    Labels.push_back(text);
    // An empty CancelAtLabel means no such point, so a run that shows an empty label is not
    // cancelled by it.
    if (!CancelAtLabel.empty() && text == CancelAtLabel)
        Cancelled = true;
}

void WriteFileAt(const fs::path& file, const std::string& bytes, std::int64_t seconds) {
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement; a later flush would overwrite the
    // time set below.
    std::ofstream(file, std::ios::binary) << bytes;
    const std::chrono::sys_seconds time{std::chrono::seconds(seconds)};
    fs::last_write_time(file, std::chrono::file_clock::from_sys(time));
}

std::int64_t FileSeconds(const fs::path& file) {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::file_clock::to_sys(fs::last_write_time(file)).time_since_epoch())
        .count();
}

TTree ReadTree(const fs::path& folder) {
    TTree tree;
    // A missing folder counts as an empty tree, where the iterator would throw.
    if (!fs::exists(folder))
        return tree;
    // Only regular files are entered, so empty folders leave no trace in the result.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            tree[fs::relative(entry.path(), folder).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    return tree;
}

TSyncFolders TSyncSides::Archive() const {
    const std::string local = Local().string();
    return {local + "/C_Files/", local + "/M_Files/", local + "/Data/", {}};
}

} // namespace qelm::test
