#pragma once
// The owner-drawn list of setting categories in the options dialog's left column. Each entry is a
// level digit and a code ("1Arch"); the dialog supplies the captions by code.
#include "platform/ui/geometry.h"
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TSettingsList : public QWidget {
public:
    static constexpr int ItemHeight = 25;

    struct TEntry {
        std::string Text; // level digit and code
        int Category = 0;
        bool IsHeading() const { return !Text.empty() && Text[0] == '2'; }
        std::string Code() const { return Text.empty() ? std::string() : Text.substr(1); }
    };

    explicit TSettingsList(QWidget* owner);

    const std::vector<TEntry>& Entries() const { return FEntries; }
    // The category of the selected entry; 0 when the selection is outside the list.
    int SelectedCode() const;
    void SelectByCode(int code);
    int SelectedIndex() const { return FSelectedIndex; }
    int HotIndex() const { return FHotIndex; }
    bool MouseInside() const { return FMouseInside; }
    int TopIndex() const { return FTopIndex; }
    // The entry at a point of the client area; -1 below the last one.
    int ItemAt(int y) const;
    TRect ItemRect(int index) const;

    std::function<void()> OnChange;
    std::function<void(const std::string& code, std::string& caption)> OnGetCaption;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int EntryHeight(int index) const;
    std::string CaptionOf(const TEntry& entry) const;
    void Select(int index);
    void SetHot(int index);
    void MouseLeft();

    std::vector<TEntry> FEntries;
    int FSelectedIndex = 1;
    int FHotIndex = -1;
    int FTopIndex = 0;
    bool FMouseInside = false;
};

} // namespace qelm
