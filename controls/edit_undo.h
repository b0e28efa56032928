#pragma once
// The unlimited undo and redo history of the single-line edit: each step holds
// the text it put in and took out and the caret and view state around it.
#include <QString>
#include <memory>
#include <vector>

namespace qelm {

struct TEditState {
    int CaretIndex = 0;
    int CaretX = 0;
    int FirstVisible = 1;
    int LastVisible = 1;
    int SelAnchor = 0;
    int SelLength = 0;
    friend bool operator==(const TEditState&, const TEditState&) = default;
};

struct TUndo {
    QString Inserted;
    QString Removed;
    int StartIndex = 0; // 1-based
    TEditState Before;
    TEditState After;
};

class TUndoHistory {
public:
    explicit TUndoHistory(const TEditState& initial) : FNextBefore(initial) {}

    // Drops the redo steps and appends the step that led from the noted state to after.
    void Record(int startIndex, const QString& inserted, const QString& removed, const TEditState& after);
    // The state the next step starts from; it is also where redo of the last step leaves the caret.
    void Note(const TEditState& current);
    // The step to take back, or nullptr; the history moves one step back.
    const TUndo* StepBack();
    // The step to do again, or nullptr; the history moves one step on.
    const TUndo* StepForward();
    void Clear(const TEditState& current);
    int Count() const { return int(FSteps.size()); }
    int Index() const { return FIndex; }

private:
    std::vector<std::unique_ptr<TUndo>> FSteps;
    int FIndex = 0;
    TEditState FNextBefore;
};

} // namespace qelm
