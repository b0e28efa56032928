#pragma once
// The master data of one driver or one vehicle as a read-only, collapsible form:
// group headings with a plus/minus glyph, label/value rows, a word-wrapped remark
// and the record's photo beside the rows. A list shows drivers or vehicles only.
#include "chrome/owner_draw_list_box.h"
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TDriverData;
class TImage;
class TVehicleData;
struct TMasterRow;

class TXeltMasterDataList : public TOwnerDrawListBox {
public:
    static constexpr int DefaultRowHeight = 16;
    static constexpr int CollapsedHeadingHeight = 48;
    static constexpr int MaxRemarkHeight = 247;
    static constexpr int PhotoLeft = 450;

    explicit TXeltMasterDataList(QWidget* owner);

    void ShowDriver(TDriverData* driver);
    void ShowVehicle(TVehicleData* vehicle);
    void UpdateLabelWidth();
    void ExpandGroup(int index);
    void CollapseGroup(int index);
    const std::string& GroupStates() const { return FGroupStates; }
    void SetGroupStates(const std::string& s);
    void ExpandAll();
    void CollapseAll();
    void SaveGroupStates();
    void ApplyGroupStates();
    // The row holding the point and the point relative to it; -1 outside the client area,
    // and for no row -1 when existing is set, else the row count.
    int ItemAtPoint(QPoint point, bool existing, int& y, int& x) const;
    void WheelScroll(int delta) override;

    int LabelWidth() const { return FLabelWidth; }
    int RowHeight() const { return FRowHeight; }
    const TRect& MailRect() const { return FMailRect; }
    bool LinkHot() const { return FLinkHot; }
    const std::string& RowCode(int index) const { return ItemText(index); }
    TImage* Photo() const { return FPhoto; }

    std::function<void(const std::string& address)> OnEmailClick;

protected:
    int MeasureItem(int index) const override;
    void DrawItem(TCanvas& canvas, int index, const TRect& rect) override;
    void MouseLeft() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool IsHeading(int index) const;
    bool IsRemark(int index) const;
    int FieldCode(int index) const;
    void Fill(const std::vector<TMasterRow>& rows);
    void SetGroup(int index, char state);
    void ChangeGroup(int index, char state);
    void ToggleGroup(int index);
    int RemarkHeight() const;
    QString RemarkText() const;
    void DrawHeading(TCanvas& canvas, int index, const TRect& rect);
    void DrawValue(TCanvas& canvas, int index, const TRect& rect);
    void SetLinkHot(bool value);
    void UpdateMailRect();
    bool Shown() const { return FDriverRec || FVehicleRec; }

    int FLabelWidth = 0;
    int FRowHeight = DefaultRowHeight;
    TDriverData* FDriverRec = nullptr;
    TVehicleData* FVehicleRec = nullptr;
    std::string FGroupStates;
    TImage* FPhoto;
    TRect FMailRect;
    bool FLinkHot = false;
    bool FMailPressed = false;
    std::vector<std::string> FValues;
    int FRemarkCode = 0;
};

} // namespace qelm
