/*
 * Gives a fuzz process one temporary folder and builds the archive's global settings and tables on
 * top of it. libFuzzer calls the initialiser once, before the first input. Folder and tables
 * outlive a single input, so what one input leaves there is still present for the next unless it
 * is overwritten, removed or reloaded.
 */
#include "fuzz/fuzz_folder.h"

#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/profiles_list.h"
#include "archive/vehicles_table.h"
#include "platform/registry/registry.h"
#include "startup/settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qelm::fuzz {
namespace {

class TFolder {
public:
    TFolder() {
        const std::filesystem::path pattern = std::filesystem::temp_directory_path() / "qelm-fuzz-XXXXXX";
        // mkdtemp replaces the six X in place, so it needs a writable copy of the pattern.
        std::string name = pattern.string();
        if (!mkdtemp(name.data()))
            throw std::runtime_error("no temporary folder for the fuzz target");
        FPath = name + "/";
    }
    ~TFolder() {
        // With an error_code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    TFolder(const TFolder&) = delete;
    TFolder& operator=(const TFolder&) = delete;

    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

} // namespace

const std::string& FuzzFolder() {
    // Destroyed at normal exit only; a process that crashes leaves its folder behind.
    static const TFolder folder;
    return folder.Path();
}

void WriteInput(const std::string& file, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void UseArchiveInFuzzFolder() {
    const std::string& root = FuzzFolder();
    setenv("HOME", (root + "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "data").c_str(), 1);
    std::filesystem::create_directories(root + "home");
    // Both registry scopes are redirected before the settings are made, so that whatever these
    // look up there is found in the fuzz folder.
    SetRegistryFolder(TRegScope::CurrentUser, root + "config");
    SetRegistryFolder(TRegScope::LocalMachine, root + "etc");
    Settings = std::make_unique<TZeqAppSettings>();
    Settings->DataFolder1 = root + "one/";
    Settings->DataFolder2 = root + "two/";
    Settings->DoubleSave = false;
    CompanyTable = std::make_unique<TCompanyTable>();
    DriversTable = std::make_unique<TDriversTable>();
    VehiclesTable = std::make_unique<TVehiclesTable>();
    ProfilesList = std::make_unique<TProfilesList>();
}

} // namespace qelm::fuzz

// Every target starts with the archive in its folder, so that the readers find their settings.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qelm::fuzz::UseArchiveInFuzzFolder();
    return 0;
}
