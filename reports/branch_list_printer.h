#pragma once
// The printer of a branch's lists and master data. It lives with the exports, above the reports,
// so the program installs it here; while none is installed the branch reports draw nothing.
#include <functional>

namespace qelm {

class TCompanyData;
class TPrintPreview;

using TBranchListPrinter =
    std::function<void(TPrintPreview& preview, const TCompanyData& branch, int listKind)>;

TBranchListPrinter& BranchListPrinter();

} // namespace qelm
