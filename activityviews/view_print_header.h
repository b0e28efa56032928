#pragma once

// The shaded box that heads a view's printed page: the title and the period right, the driver's
// names and the branch left, the time-zone caption of the settings below it.

#include "platform/ui/canvas.h"

#include <string>
#include <utility>
#include <vector>

namespace qelm {

// The user-interface font at 8 points in the language's character set, on a 254 dpi page.
void SetViewPrintFont(TCanvas& c);
// The canvas font's height in page units, and one and a half times it.
int PrintFontHeight(const TCanvas& c);
int PrintLineHeight(const TCanvas& c);
// Draws the box from r's top; r's top moves below the box and its caption.
void PrintViewHeader(TCanvas& c, TRect& r, int mm, const QString& title, const QString& subtitle,
                     const std::string& names, const std::string& company);

// The colour squares and names below a printed table, rows as high as `rowHeight`, new columns
// started where the next entry would pass `bottom`.
void PrintColourLegend(TCanvas& c, const std::vector<std::pair<QString, TColor>>& entries, int left, int top,
                       int bottom, int rowHeight, int mm);

} // namespace qelm
