#pragma once

// Files the program found damaged and kept, for whoever tells the user: a data or settings file
// read only in part (kept as "<file>.damaged" before it is written again), and a key file of the
// stored logins that could not be used. Reports made before a sink exists wait for it.

#include <string>
#include <vector>

namespace qelm {

enum class TDamagedFileKind { ReadInPart, LoginKey };

struct TDamagedFile {
    std::string File; // the kept copy for a login key, else the file itself
    TDamagedFileKind Kind = TDamagedFileKind::ReadInPart;
};

class TDamagedFileSink {
public:
    virtual ~TDamagedFileSink() = default;
    // Called on the thread that found the damage.
    virtual void FileDamaged(const TDamagedFile& file) = 0;
};

// The sink first gets every report made while none was registered; nullptr removes it.
void SetDamagedFileSink(TDamagedFileSink* sink);
void ReportDamagedFile(const std::string& file, TDamagedFileKind kind);

} // namespace qelm
