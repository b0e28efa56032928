#pragma once
// The table of the list reports: columns 2 mm apart from the left edge, the last one reaching the
// right edge, a silver heading row and the placements of the cell texts.
#include "platform/ui/geometry.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qelm {

class TCanvas;
class TPrintPreview;

class TReportTable {
public:
    explicit TReportTable(TPrintPreview& preview) : FPreview(preview) {}

    // Widths: the heading in bold + 2 mm, a sample in regular type, the larger of both.
    int HeadingWidth(const QString& heading) const;
    int SampleWidth(const QString& sample) const;
    int ColumnWidth(const QString& heading, const QString& sample) const;

    // A heading of several lines is drawn line under line, centred as a block.
    void Add(const QStringList& heading, int width);
    void Add(const QString& heading, int width) { Add(QStringList{heading}, width); }
    // A column of its own left and right edges, for layouts that are not a plain row.
    void AddAt(const QStringList& heading, int left, int right);
    // Places the columns from `left`; the last one ends at `right`.
    void Layout(int left, int right);
    // Places the columns from `left`, each as wide as given.
    void Layout(int left);

    int Count() const { return int(FColumns.size()); }
    int Left(int column) const { return FColumns[std::size_t(column)].Left; }
    int Right(int column) const { return FColumns[std::size_t(column)].Right; }
    int Width(int column) const { return Right(column) - Left(column); }

    // The heading cells of height `height` at `top`, the text `lineHeight` high; black text after.
    void DrawHeader(int top, int height, int lineHeight) const;
    // One silver cell with its heading lines centred.
    void DrawHeadingCell(const TRect& cell, const QStringList& lines, int lineHeight) const;

    void Centred(int column, int y, const QString& text) const;
    // A value as wide as the sample is centred in the column.
    void Placed(int column, int y, const QString& sample, const QString& text) const;
    // Ends where a value as wide as the sample would end if centred.
    void RightOfSample(int column, int y, const QString& sample, const QString& text) const;
    void RightAt(int x, int y, const QString& text) const;
    void LeftAt(int column, int y, const QString& text, int indent = 0) const;
    // The hand-fill line of a column, 0.2 mm thick.
    void Underline(int column, int y) const;
    // The text, shortened from its end until it fits the column.
    QString Fitted(int column, QString text) const;

private:
    struct TColumn {
        QStringList Heading;
        int Width = 0;
        int Left = 0;
        int Right = 0;
    };

    TCanvas& Canvas() const;

    TPrintPreview& FPreview;
    std::vector<TColumn> FColumns;
};

} // namespace qelm
