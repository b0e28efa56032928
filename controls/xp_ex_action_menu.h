#pragma once
// A pop-up menu whose items are drawn as rich items: it hands the style the
// item it measures or draws, and keeps section titles from being chosen.
#include "platform/ui/font.h"
#include "platform/ui/traced_parts.h"
#include <QMenu>
#include <map>
#include <memory>

namespace qelm {

class TImageList;
class TXPExStyleRichContent;

class TXPExActionMenu : public QMenu, public TTracedParts {
    Q_OBJECT
public:
    explicit TXPExActionMenu(QWidget* parent = nullptr);
    ~TXPExActionMenu() override;

    const TImageList* Images = nullptr;
    TFont Font{"Tahoma", 8};
    // The item whose style option was built last: the one being measured or drawn.
    TXPExStyleRichContent* StyledContent() const;
    TXPExStyleRichContent* ContentOf(const QAction* action) const;
    // The visible items that have a name.
    std::vector<TTracedPart> TracedParts() const override;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void actionEvent(QActionEvent* event) override;

private:
    mutable const QAction* FStyled = nullptr;
    mutable std::map<const QAction*, std::unique_ptr<TXPExStyleRichContent>> FContents;
};

} // namespace qelm
