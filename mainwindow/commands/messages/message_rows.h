#pragma once
// The message list's texts and sort keys for one driver message, the folder a new message goes
// to, and the free file name it takes there.

#include "archive/driver_messages.h"

#include <cstdint>
#include <string>

namespace qelm {

// "dd.mm.yyyy - hh:nn".
std::string MessageTimeText(double dateTime);

struct TMessageRowTexts {
    std::string Topic, Created, Read;
    std::int64_t CreatedKey = 0, ReadKey = 0;
};
TMessageRowTexts MessageRowTexts(const TDriverMessage& message);

// The driver's message folder, created with its parents; Error holds the message box's text
// when there is none to write to (also for a key that is no plain name).
struct TMessageFolder {
    std::string Folder;
    std::string Error;
};
TMessageFolder PrepareDriverMessageFolder(const std::string& messageFolder, const std::string& key);

// "yyyymmddhhnnss.zeqmsg" of `now`, or of the next second that neither the folder nor its "Read"
// subfolder holds a message of, so a second message in one second never replaces the first.
std::string FreeMessageName(const std::string& driverFolder, double now);

// Writes the message under a free name of `now` into the driver's folder; a name taken between
// the look and the write moves on to the next free second.
bool WriteDriverMessageFile(const std::string& driverFolder, double now, const std::string& mime);

} // namespace qelm
