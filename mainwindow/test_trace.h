#pragma once
// What the tests that start the real program observe of it: each line is appended to the file
// that QELM_TEST_TRACE names. Without that variable nothing is written.

#include <string>

namespace qelm {

void TestTrace(const std::string& line);

} // namespace qelm
