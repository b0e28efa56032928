#pragma once
// The window after a card was archived: the driver's record takes the card in one step that
// raises one add or one change, its cached day model goes, its row is resorted and selected, and
// its page refills once where it was on show.

#include <functional>
#include <string>

namespace qelm {

class TMainLoop;
class TMasterListsPage;
class TWindowPages;
struct TCardArchiveResult;

struct TCardDriverViews {
    TWindowPages& Pages;
    TMasterListsPage& Lists;
    TMainLoop& Loop;
    // The card catalogue scanned again, for the file the archive saved.
    std::function<void()> ScanCardFiles;
    // The driver's page filled again from its files.
    std::function<void(const std::string& key)> ReloadDriverDetails;
};

class TCardDriverRefresh {
public:
    explicit TCardDriverRefresh(TCardDriverViews views) : F(std::move(views)) {}

    // An accepted card only.
    void Apply(const TCardArchiveResult& card);

private:
    TCardDriverViews F;
};

} // namespace qelm
