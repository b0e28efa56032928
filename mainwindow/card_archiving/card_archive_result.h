#pragma once
// What the archiving of one inserted driver card leaves for the window and the main loop to apply:
// the driver, the image, the file saved in the archive and the follow-ups the answers asked for.

#include "mainwindow/card_archiving/card_archive_choices.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qelm {

struct TCardArchiveResult {
    // The card was read and its signatures taken; nothing below holds without it.
    bool Accepted = false;
    std::string DriverKey;
    // The drivers table knew the driver before the card came.
    bool KnownDriver = false;
    std::vector<std::uint8_t> Image;
    // The file in the first data folder; empty when none was saved.
    std::string SavedPath;
    double ReadTime = 0;
    TCardFollowUps FollowUps;
};

} // namespace qelm
