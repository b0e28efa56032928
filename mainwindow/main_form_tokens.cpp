// Contactless licence tokens on a reader.
#include "mainwindow/hobix_main_form_2934.h"

namespace qelm {

void THobixMainForm_2934::TokenCardInserted(const std::string& reader, const std::string& atr, TPCSCCard& card) {
    HandleTokenCard(reader, atr, card);
}

} // namespace qelm
