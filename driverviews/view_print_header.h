#pragma once

// The shaded box that heads a view's printed page: the title and the period right, the driver's
// names and the branch left, the time-zone caption of the settings below it.

#include "platform/ui/canvas.h"

#include <string>

namespace qelm {

// The canvas font's height in page units, and one and a half times it.
int PrintFontHeight(const TCanvas& c);
int PrintLineHeight(const TCanvas& c);
// Draws the box from r's top; r's top moves below the box and its caption.
void PrintViewHeader(TCanvas& c, TRect& r, int mm, const QString& title, const QString& subtitle,
                     const std::string& names, const std::string& company);

} // namespace qelm
