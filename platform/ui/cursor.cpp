/*
 * Translates the program's cursor values to Qt's, and has THourglass push an application-wide
 * override cursor that its destructor pops, so nested ones unwind in reverse order.
 */
#include "platform/ui/cursor.h"
#include <QGuiApplication>

namespace qelm {

Qt::CursorShape ToQtCursor(TCursor cursor) {
    switch (cursor) {
    case crHandPoint:
        return Qt::PointingHandCursor;
    case crHourGlass:
        return Qt::WaitCursor;
    case crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case crHSplit:
        return Qt::SplitHCursor;
    default:
        return Qt::ArrowCursor;
    }
}

THourglass::THourglass() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

THourglass::~THourglass() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace qelm
