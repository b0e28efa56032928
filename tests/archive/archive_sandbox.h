#pragma once

#include "tests/support/settings_sandbox.h"

#include <filesystem>
#include <string>

namespace qelm {
class TCompanyData;
}

namespace qelm::test {

// The program's settings pointing at two data folders inside a folder, with the user's settings
// kept apart as TSettingsSandbox keeps them; the tables are created as the data provider does.
class TArchiveSandbox {
public:
    explicit TArchiveSandbox(const std::filesystem::path& root);
    ~TArchiveSandbox();
    TArchiveSandbox(const TArchiveSandbox&) = delete;
    TArchiveSandbox& operator=(const TArchiveSandbox&) = delete;

    std::filesystem::path First() const { return FRoot / "one"; }
    std::filesystem::path Second() const { return FRoot / "two"; }

    static void CreateTables();
    static void FreeTables();
    // A branch in Hamburg with every field an attestation asks for, added to the company table.
    static TCompanyData& AddCompleteBranch(const std::string& id, const std::string& name = "Nordfracht");

private:
    std::filesystem::path FRoot;
    TSettingsSandbox FSettings;
};

} // namespace qelm::test
