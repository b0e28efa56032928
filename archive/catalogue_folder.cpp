#include "archive/catalogue_folder.h"

#include "archive/catalogue_xml.h"
#include "platform/rtl/strings.h"
#include "startup/file_tools.h"

#include <algorithm>
#include <filesystem>

namespace qelm {

namespace fs = std::filesystem;

std::string DataFile(const std::string& dataPath, const std::string& name) {
    return dataPath.empty() ? std::string() : IncludeTrailingPathDelimiter(dataPath) + name;
}

std::vector<TFolderFile> ListCatalogueFiles(const std::string& folder) {
    std::vector<TFolderFile> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError))
            continue;
        const std::uintmax_t size = it->file_size(entryError);
        const fs::file_time_type written = it->last_write_time(entryError);
        if (entryError)
            continue;
        const std::string diskName = it->path().filename().string();
        files.push_back({diskName, UpperCase(diskName), static_cast<std::int64_t>(size),
                         CatalogueDateTime(FileTimeToDateTime(written))});
    }
    std::ranges::sort(files, [](const TFolderFile& a, const TFolderFile& b) {
        return a.Name != b.Name ? a.Name < b.Name : a.DiskName < b.DiskName;
    });
    return files;
}

void TFolderIndex::Refresh(const std::vector<TFolderFile>& files) {
    FNames.clear();
    for (const TFolderFile& file : files)
        FNames.try_emplace(file.Name, file.DiskName);
}

std::string TFolderIndex::DiskName(std::string_view name) const {
    const auto found = FNames.find(name);
    return found == FNames.end() ? std::string() : found->second;
}

} // namespace qelm
