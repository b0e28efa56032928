/*
 * Puts at most two yes/no questions through a callback and returns whether the program is to end.
 * The clock question comes first, and a Yes there skips the folder check. The list of servers that
 * failed the check feeds both the second question and the reset after a No.
 */
#include "mainwindow/loop/start_up_checks.h"

#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/settings.h"

#include <chrono>
#include <cmath>
#include <filesystem>

namespace qelm {

double ProgramReferenceDay(const std::string& programFile) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(programFile, error);
    double day = 0;
    if (!error) {
        // g++ 12 has no clock_cast: shift by the two clocks' present difference.
        const auto moment = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            written - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
        day = std::floor(LocalDateTimeOf(moment));
    }
    return day > 0 ? day : EncodeDate(2011, 4, 20);
}

std::string ClockQuestionText() {
    return LangText(3267) + "|" + LangText(3253) + "||<b>" + LangText(3255);
}

// For servers A and B the middle part reads "|        A|        B". The names go through
// LabelLiteral because the text around them carries markup.
std::string UnreachableServersQuestionText(const std::vector<std::string>& servers) {
    std::string text = LangText(3252);
    for (const std::string& server : servers)
        text += "|        " + LabelLiteral(server);
    return text + "||" + LangText(3253) + "|" + LangText(3254) + "||<b>" + LangText(3255);
}

bool RunStartUpChecks(TZeqAppSettings& settings, double today, const std::string& programFile,
                      const std::function<bool(const std::string& question)>& askYesNo) {
    // Whole days are compared, so a file written at 18:00 raises no question at 08:00 of the same
    // day.
    if (std::floor(today) < ProgramReferenceDay(programFile))
        if (askYesNo(ClockQuestionText()))
            return true;
    std::vector<std::string> servers;
    if (settings.CheckFolderServers(&servers))
        return false;
    if (askYesNo(UnreachableServersQuestionText(servers)))
        return true;
    settings.ResetUnreachableFolders(&servers);
    return false;
}

} // namespace qelm
