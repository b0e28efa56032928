/*
 * Brings typed registrations into one stored form and builds the vehicle key from that form, so
 * input differing only in outer blanks gives the same key.
 */
#include "masterdata/registration.h"

#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"

#include <QString>

namespace qelm {

std::string NormalizeRegistration(const std::string& typed, int nation) {
    QString text = ToQString(typed);
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        // Other letters keep their case: an é stays as typed.
        if ((u >= 'a' && u <= 'z') || u == u'ä' || u == u'ö' || u == u'ü')
            c = c.toUpper();
    }
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].unicode() <= ' ')
        ++first;
    while (last > first && text[last - 1].unicode() <= ' ')
        --last;
    text = text.mid(first, last - first);
    // For nation 13 " m-ab 12 " ends as "M-AB12", for another nation as "M-AB 12".
    if (nation == GermanyNation)
        text.remove(QChar(' '));
    return FromQString(text);
}

std::string RegistrationKey(const std::string& typed, int nation) {
    return NationKeyNoSpaces(nation, NormalizeRegistration(typed, nation));
}

} // namespace qelm
