#pragma once
// The names and folders that the target pages propose: remembered folders, the default archive
// and workbook names, and the extension a typed name gets.
#include <string>

namespace qelm {

// A remembered folder as the pages use it, with a final "/": an absolute path on a present drive
// is created when missing; anything else that is no existing folder gives the documents folder.
std::string ResolveRememberedFolder(const std::string& remembered, const std::string& documents);
// "Export_<yyyy-mm-dd>.zip".
std::string DefaultZipName(int today);
// The name with its extension replaced by (or extended with) `extension` (".zip", ".xlsx").
std::string WithExtension(const std::string& fileName, const std::string& extension);
// "<yyyy-mm-dd>_<kind caption>" and, for one chosen record, "_" + its name; every part taken from
// records goes through SafeFileName. Empty for a kind without workbook.
std::string DefaultWorkbookName(const std::string& kind, int today, const std::string& oneRecordName);
// The name shown for one driver: "Surname, First names".
std::string DriverFileNamePart(const std::string& surname, const std::string& firstNames);
// The folder part of a path with its final "/"; empty for a bare name.
std::string FolderOf(const std::string& path);

} // namespace qelm
