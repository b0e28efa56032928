#pragma once
// The owner-drawn kind list of the wizards' first page; its items come from the caller.
#include "reportforms/kind_list_model.h"
#include <QWidget>

namespace qelm {

class TKindList : public QWidget {
public:
    TKindList(QWidget* owner, std::vector<std::string> items);

    TKindListModel& Model() { return FModel; }
    std::string GetSelectedCode() const { return FModel.GetSelectedCode(); }
    void SetSelectedIndex(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TKindListModel FModel;
};

} // namespace qelm
