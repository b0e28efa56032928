#pragma once
// The one hint panel of the activity views: a view asks for it at a point of its own, and the
// panel moves into that view's scroll box and stands where it fits. The main loop hides it once
// the mouse has left the views.

#include <initializer_list>
#include <string>

class QObject;
class QWidget;

namespace qelm {

class TFovuPanel;
class TXeltXLabel;

class TActivityHint {
public:
    // The panel starts hidden in the first parent.
    explicit TActivityHint(QWidget* parent);

    // A pale yellow framed panel of that height, hidden; the speed readout is one too.
    static TFovuPanel* MakePanel(QWidget* parent, int height);

    // X, yBelow and yAbove in the view's coordinates; nothing unless scrollBox is a scroll box.
    void Show(QWidget* scrollBox, int x, int yBelow, int yAbove, const std::string& hint);
    void Hide();
    // Hides it unless the mouse stands over it or over one of the boxes.
    void HideIdle(std::initializer_list<const QWidget*> boxes);
    TFovuPanel* Panel() const { return FPanel; }

    // The view's hint events lead to this hint.
    template <class TView> void Serve(TView& view) {
        view.OnShowHint = [this](QWidget* box, int x, int y, const std::string& hint) {
            Show(box, x, y, y, hint);
        };
        view.OnHideHint = [this](QObject*) { Hide(); };
    }

private:
    TFovuPanel* FPanel;
    TXeltXLabel* FLabel;
};

} // namespace qelm
