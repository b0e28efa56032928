#pragma once
// The controls the report wizard's pages are built of, placed and set up alike.
#include <functional>
#include <string>

class QWidget;

namespace qelm {

class TDateField;
class TZeqCheckBox;
class TZeqDateEdit;
class TZeqGroupBox;
class TZeqRadioButton;

TZeqGroupBox* NewGroup(QWidget* parent, int left, int top, int width, int height);
TZeqRadioButton* NewRadio(QWidget* parent, int top, std::function<void()> click = {}, int width = 360);
TZeqCheckBox* NewCheck(QWidget* parent, int left, int top, int width = 420);
// Not before the first report day.
TZeqDateEdit* NewDateEdit(QWidget* parent, int left, int top);
// A group caption: the text with one blank on each side.
std::string Framed(int text);
// The calendar's day and month names in the current language.
void NameDays(TDateField* field);

} // namespace qelm
