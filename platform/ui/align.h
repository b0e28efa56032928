#pragma once
// Controls that stick to an edge of their parent, as the class library's Align:
// top ones stack downwards and bottom ones upwards in child order, each as wide
// as the parent; a client one fills what is left.
#include <QWidget>

namespace qelm {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// How a line of text sits within its control's width.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

void SetAlign(QWidget* control, TAlign align);
TAlign AlignOf(const QWidget* control);
// Lays out the aligned children again; runs by itself when the parent is resized.
void RealignChildren(QWidget* parent);

} // namespace qelm
