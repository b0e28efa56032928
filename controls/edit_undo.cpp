/*
 * Keeps the steps in one list split by FIndex: those below it can be taken back, those from it on
 * can be done again.
 */
#include "controls/edit_undo.h"

namespace qelm {

void TUndoHistory::Record(int startIndex, const QString& inserted, const QString& removed,
                          const TEditState& after) {
    FSteps.resize(FIndex);
    FSteps.push_back(std::make_unique<TUndo>(TUndo{inserted, removed, startIndex, FNextBefore, after}));
    FIndex = Count();
    FNextBefore = after;
}

void TUndoHistory::Note(const TEditState& current) {
    FNextBefore = current;
    if (FIndex > 0)
        FSteps[FIndex - 1]->After = current;
}

const TUndo* TUndoHistory::StepBack() {
    if (FIndex == 0)
        return nullptr;
    // The step stays in the list for StepForward; the pointer holds until Record drops the step or
    // Clear empties the list.
    return FSteps[--FIndex].get();
}

const TUndo* TUndoHistory::StepForward() {
    if (FIndex >= Count())
        return nullptr;
    return FSteps[FIndex++].get();
}

void TUndoHistory::Clear(const TEditState& current) {
    FSteps.clear();
    FIndex = 0;
    FNextBefore = current;
}

} // namespace qelm
