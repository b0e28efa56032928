#pragma once
// The letter that informs a driver of the infringements, card events and faults of a period, with
// the driver's statement box and the signatures.
#include "platform/ui/geometry.h"
#include <QString>
#include <array>
#include <string>

namespace qelm {

class TCanvas;
class TCompanyData;
class TDriverData;
class TDriverDetailsData;
class TDriverEventData;
class TPrintPreview;
class TReportData;

class TInfringementLetter {
public:
    TInfringementLetter(TReportData& job, TPrintPreview& preview);

    void BuildDrvInf();
    void DrawDrvInfPages(const TDriverData& driver, const std::string& timeZoneCaption, int count, int toDay,
                         int fromDay, const TCompanyData* branch, const TDriverDetailsData& details);

    // The rules the selection names, as the opening sentence quotes them.
    std::string RulePhrase() const;

private:
    enum TColumn { colNumber, colDate, colTime, colDuration, colDescription, colCount };

    TCanvas& Canvas() const;
    void ContinueOnNewPage();
    void LayOutColumns();
    int Left(int column) const { return FColumns[std::size_t(column)]; }
    int Right(int column) const;
    void DrawTableHeader();
    // The wrapped text's height between the two edges.
    int TextHeight(const QString& text, int left, int right);
    bool IsListed(const TDriverEventData& entry) const;
    QString Description(const TDriverEventData& entry) const;
    void DrawEntry(int number, int day, const TDriverEventData& entry);
    void DrawStatement();
    void DrawSignatures();

    TReportData& FJob;
    TPrintPreview& FPreview;
    TRect FContent;
    int FCursor = 0;
    int FLineHeight = 31;
    std::array<int, colCount> FColumns{};
};

} // namespace qelm
