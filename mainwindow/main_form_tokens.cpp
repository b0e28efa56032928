// Contactless licence tokens on a reader. Until the token commands exist, a token only shows in
// the test trace.
#include "mainwindow/hobix_main_form_2934.h"

namespace qelm {

void THobixMainForm_2934::TokenCardInserted(const std::string& reader, const std::string&, TPCSCCard&) {
    Command("TokenCardInserted " + reader);
}

} // namespace qelm
