/*
 * Scans a caption for its access key and returns it upper-cased: "E&xit" gives X, "A && &B" gives
 * B.
 */
#include "platform/ui/dialog_key.h"

namespace qelm {

QChar AccessKeyOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toUpper();
        // Steps over the second "&" too, so that it cannot start a new pair.
        ++i;
    }
    return {};
}

} // namespace qelm
