/*
 * Builds the "|"-separated text of a name list for the message box.
 */
#include "startup/names_message.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"

namespace qelm {

namespace {

// "… and %d more"
constexpr int MoreNamesText = 3794;

} // namespace

std::string NamesMessage(const std::string& header, const std::vector<std::string>& names) {
    const std::size_t room = MessageBoxLines - 1;
    // Nine lines remain below the header: 9 names all fit, while 12 show 8 and a last line
    // counting the other 4.
    const std::size_t listed = names.size() <= room ? names.size() : room - 1;
    std::string text = header;
    for (std::size_t i = 0; i < listed; ++i)
        text += "|" + LabelLiteral(names[i]);
    if (listed < names.size())
        text += "|" + Format(LangText(MoreNamesText), int(names.size() - listed));
    return text;
}

} // namespace qelm
