/*
 * Holds the service, enquiry and emergency tables and hands them out, along with the generated
 * country and area arrays, as read-only spans. The spans point into static arrays, so callers copy
 * and free nothing and may keep them while the program runs.
 */
#include "masterdata/tel_data.h"

namespace qelm {

namespace {

// Rows are ordered by their digits as text, not by value: 159 follows 1579 and 32 follows 311, so
// a binary search on Number would fail. No row's digits begin another's, as 157 and 180 occur only
// in their four-digit forms, so at most one row fits the start of a number.
const TNumberedEntry ServiceEntries[] = {
    {10, "Call by call"},
    {12, "Innovative Dienste"},
    {137, "Televotum"},
    {138, "Televotum"},
    {151, "T-Mobile"},
    {152, "Vodafone"},
    {155, "E-Plus"},
    {156, "Mobilcom"},
    {1570, "Vistream"},
    {1571, "E-Plus"},
    {1572, "E-Plus"},
    {1573, "E-Plus"},
    {1574, "E-Plus"},
    {1575, "E-Plus"},
    {1576, "E-Plus"},
    {1577, "E-Plus"},
    {1578, "E-Plus"},
    {1579, "E-Plus"},
    {159, "O2 Germany"},
    {160, "T-Mobile"},
    {161, "C-Netz"},
    {162, "Vodafone"},
    {163, "E-Plus"},
    {164, "Cityruf"},
    {165, "Quix"},
    {166, "TeLMI"},
    {167, "Bündelfunknetz"},
    {168, "Paging"},
    {169, "Paging"},
    {170, "T-Mobile"},
    {171, "T-Mobile"},
    {172, "Vodafone"},
    {173, "Vodafone"},
    {174, "Vodafone"},
    {175, "T-Mobile"},
    {176, "O2 Germany"},
    {177, "E-Plus"},
    {178, "E-Plus"},
    {179, "O2 Germany"},
    {1801, "Shared Cost-Rufnummer"},
    {1802, "Shared Cost-Rufnummer"},
    {1803, "Shared Cost-Rufnummer"},
    {1804, "Shared Cost-Rufnummer"},
    {1805, "Shared Cost-Rufnummer"},
    {1806, "Shared Cost-Rufnummer"},
    {1807, "Shared Cost-Rufnummer"},
    {1808, "Shared Cost-Rufnummer"},
    {1809, "Shared Cost-Rufnummer"},
    {181, "Geschlossener Benutzerkreis"},
    {182, "Geschlossener Benutzerkreis"},
    {183, "Geschlossener Benutzerkreis"},
    {184, "Geschlossener Benutzerkreis"},
    {185, "Geschlossener Benutzerkreis"},
    {186, "Geschlossener Benutzerkreis"},
    {187, "Geschlossener Benutzerkreis"},
    {188, "Geschlossener Benutzerkreis"},
    {189, "Geschlossener Benutzerkreis"},
    {190, "Premium-Rate Dienst"},
    {191, "Onlinedienst"},
    {192, "Onlinedienst"},
    {193, "Onlinedienst"},
    {197, "Routingnummer"},
    {198, "Routingnummer"},
    {199, "Routingnummer"},
    {310, "Testrufnummer"},
    {311, "Testrufnummer"},
    {32, "Voice Over IP-Rufnummer"},
    {700, "Persönliche Rufnummer"},
    {701, "Persönliche Rufnummer"},
    {800, "Freephone (kostenlos)"},
    {801, "Freephone (kostenlos)"},
    {900, "Premium-Rate Dienst"},
    {901, "Onlinedienst"},
    {902, "Onlinedienst"},
    {903, "Onlinedienst"},
    {904, "Onlinedienst"},
    {905, "Onlinedienst"},
};

const TNumberedEntry EnquiryEntries[] = {{118, "Auskunft"}};

const TNumberedEntry EmergencyEntries[] = {{110, "Polizei"}, {112, "Feuerwehr"}, {116116, "Sperrnotruf"}};

} // namespace

std::span<const TCountryEntry> CountryList() {
    // The array is declared without a size, so its length has to come from CountryEntryCount.
    return {CountryEntries, CountryEntryCount};
}
std::span<const TNumberedEntry> ServiceList() {
    return ServiceEntries;
}
std::span<const TNumberedEntry> EnquiryList() {
    return EnquiryEntries;
}
std::span<const TNumberedEntry> EmergencyList() {
    return EmergencyEntries;
}

std::span<const TNumberedEntry> AreaList(int digit) {
    if (digit < 2 || digit > 9)
        return {};
    // Index 0 belongs to digit 2, so 8 reads AreaEntries[6] and 9 the last element, 7. The check
    // above keeps the index inside the eight elements.
    return AreaEntries[digit - 2];
}

} // namespace qelm
