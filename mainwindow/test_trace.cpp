#include "mainwindow/test_trace.h"

#include <cstdlib>
#include <fstream>

namespace qelm {

void TestTrace(const std::string& line) {
    const char* file = std::getenv("QELM_TEST_TRACE");
    if (!file || !*file)
        return;
    std::ofstream(file, std::ios::app) << line << '\n';
}

} // namespace qelm
