#pragma once
// The About box's texts and label positions, without the window.

#include "startup/versions.h"

#include <cstdint>
#include <string>

namespace qelm {

// "Version 3.0 (Build 3.00.00.0382)".
std::string AboutVersionLine(const TFileVersion& version);
// The build day of a time stamp in seconds since 1970 (UTC): "15. April 2015".
std::string AboutBuildDate(std::int64_t seconds);

// Tops of the publisher lines, the links and the support texts, and the client height.
struct TAboutLayout {
    int Distributor, Company, Street, City, WebLink, SecondLink, SupportCaption, SupportText, ClientHeight;
};
TAboutLayout ArrangeAboutLabels(bool withSecondLink);

// How a link's target opens: a mail address lower-cased, any other without a scheme over https.
struct TAboutLinkTarget {
    std::string Target;
    bool Mail = false;
};
TAboutLinkTarget AboutLinkTarget(const std::string& text);

} // namespace qelm
