#pragma once
// The export kinds of the wizard's first page: the items of the kind list, their captions and
// their hints, and what each kind needs.
#include <string>
#include <vector>

namespace qelm {

const std::vector<std::string>& ExportKindItems();
// Caption of a heading or kind code; empty for any other code.
std::string ExportListCaption(const std::string& code);
std::string ExportKindHint(const std::string& code);

bool IsAuthorityKind(const std::string& kind); // "AutSmp", "AutDrv", "AutVeh"
bool IsRawKind(const std::string& kind);       // "FilDrv", "FilVeh"
bool IsDriverWorkbookKind(const std::string& kind);
bool IsVehicleWorkbookKind(const std::string& kind);
bool IsBranchWorkbookKind(const std::string& kind);

} // namespace qelm
