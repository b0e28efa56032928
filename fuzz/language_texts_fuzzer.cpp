// A text of a language library as the windows use it: filled in by Format, then shown by the
// labels, which read its markup.
#include "controls/markup_reader.h"
#include "platform/rtl/strings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qelm;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string filled = Format(text, 42, std::string("Novák"), -7);
    for (const TMarkupGrammar& grammar : {TMarkupGrammar::MarkupLabel(), TMarkupGrammar::HintLabel()}) {
        const QString caption = QString::fromUtf8(filled.data(), static_cast<qsizetype>(filled.size()));
        int position = 0;
        TToken token;
        while (NextMarkupToken(caption, position, token, grammar)) {
        }
    }
    return 0;
}
