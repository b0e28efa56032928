#pragma once
// What the three details caption bars share: the dark band with the record's
// name, the light body, a framed photo, link areas with hover and clicks that
// fire only where the press went down, and never the focus.
#include "chrome/link_areas.h"
#include "platform/ui/font.h"
#include "platform/ui/traced_parts.h"
#include <QWidget>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qelm {

class TBitmap;
class TCanvas;
class TCompanyData;
struct TPhotoBitmap;

// Record keys with their last-use minute.
using TKeyMinutes = std::vector<std::pair<std::string, std::int64_t>>;

class TDetailsCaptionBar : public QWidget, public TTracedParts {
public:
    void ApplyLanguage();
    // Where an area was drawn last; empty while not drawn.
    TRect AreaRect(int area) const { return FAreas[area].Rect; }
    bool AreaHot(int area) const { return FAreas[area].Hot; }
    bool IsCursorOverPhoto() const;
    // The drawn fixed areas as "<bar name>.<area name>", for the test trace.
    std::vector<TTracedPart> TracedParts() const override;

    // The pointer left the photo, or moved over it with the button pressed on it.
    std::function<void()> OnPhotoLeave;

    TFont Font{"Tahoma", 10};

protected:
    TDetailsCaptionBar(QWidget* owner, int areaCount, TColor fontColor);

    virtual bool HasRecord() const = 0;
    virtual void PaintBar(TCanvas& c) = 0;
    virtual std::span<const int> PressOrder() const = 0;
    virtual std::span<const int> ReleaseOrder() const = 0;
    virtual void AreaClicked(int area) = 0;
    // The fixed areas' names in area order.
    virtual std::span<const char* const> AreaNames() const = 0;
    virtual bool MayHover(int) const { return true; }
    // The photo's area, -1 for a bar without photo.
    virtual int PhotoArea() const { return -1; }
    virtual void PhotoEntered() {}
    void PhotoLeft() {
        if (OnPhotoLeave)
            OnPhotoLeave();
    }

    // The record's photo framed at (5, 5), else the placeholder at (4, 4); sets the photo area.
    void PaintPhoto(TCanvas& c, const TPhotoBitmap* photo, const TBitmap& placeholder);
    // The name in the band, bold; white, or underlined in the hover colour while hot.
    TRect PaintName(TCanvas& c, int x, const std::string& text, bool hot);
    // The name and, when the table holds more than one branch, "  - " + branch name and city.
    void PaintNameAndBranch(TCanvas& c, int nameArea, int companyArea, int x, const std::string& name,
                            const TCompanyData* company);
    // Looked up when asked: a reload of the branch table frees the records it held.
    static TCompanyData* BranchOf(const std::string& companyId);
    // A label right-aligned at right in link style; the area covers label and value.
    void PaintLinkRow(TCanvas& c, int area, int right, int y, const std::string& label, int valueLeft,
                      const std::string& value);
    void PaintRightAligned(TCanvas& c, int right, int y, const std::string& text, TColor color = clBlack);
    // At most 50 of the keys, newest first, from x along y 50; "..." where the next no longer
    // fits, "Unknown" without any. Sorts the list in place.
    void PaintLastUsed(TCanvas& c, int firstArea, int x, TKeyMinutes& list,
                       const std::function<std::string(const std::string& key)>& entryText);
    int TextWidth(TCanvas& c, const std::string& text) const;
    // The fixed areas in order, then the listed entries.
    static std::vector<int> AreaOrder(std::span<const int> fixed, int firstListed, int listed);
    static TKeyMinutes NewestFirst(TKeyMinutes list);
    static constexpr std::size_t MaxLastUsed = 50;
    // What the bars fire with their record; nothing while unassigned.
    template <class TRecord> static void Fire(const std::function<void(TRecord*)>& event, TRecord* record) {
        if (event)
            event(record);
    }
    void SetFontSize(TCanvas& c, int points, TFontStyles style, TColor color);

    TLinkAreas FAreas;

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    void PaintEntryList(TCanvas& c, int firstArea, int x, const std::vector<std::string>& texts);
    void Leave();
    void RepaintAreas(const std::vector<int>& areas);
};

} // namespace qelm
