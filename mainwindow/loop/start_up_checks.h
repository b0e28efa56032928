#pragma once
// The two checks before the main window starts working: the clock must not lie before the
// program file's date, and the computers of the configured network folders must answer. Either
// question answered with Yes asks the program to end.

#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TZeqAppSettings;

// The program file's modification day, or 2011-04-20 when it cannot be read.
double ProgramReferenceDay(const std::string& programFile);
std::string ClockQuestionText();
std::string UnreachableServersQuestionText(const std::vector<std::string>& servers);

// True when the user chose to end the program. No to the folder question resets the folders of
// the unreachable computers to their defaults.
bool RunStartUpChecks(TZeqAppSettings& settings, double today, const std::string& programFile,
                      const std::function<bool(const std::string& question)>& askYesNo);

} // namespace qelm
