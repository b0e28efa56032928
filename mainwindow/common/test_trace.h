#pragma once
// What the tests that start the real program observe of it: each line is appended to the file
// that QELM_TEST_TRACE names. Without that variable nothing is written.

#include <functional>
#include <string>

namespace qelm {

class TEntryS;

void TestTrace(const std::string& line);
// An entry's click that traces "entry <name>" before it runs.
std::function<void(TEntryS*)> TracedClick(const std::string& entryName, std::function<void()> run);
// With QELM_TEST_TRACE set, each top-level window traces when it or one of its named controls
// shows, moves or is resized: a line
// "window <name> <x> <y> <width> <height>" in screen pixels, then one "control <name> ..." line per
// visible named child, so that a test can click controls by name; a control with an accessible name
// has it after its rectangle, and the named parts it draws itself (TTracedParts) follow it as
// controls, with their text after the rectangle when they have one. A named control that shows or
// moves traces its window again; one that hides while its window stays writes
// "hide <window> <control>" and traces it again. The window's named controls that are disabled
// follow its block as "disabled <window> <control>" lines, a disabled window as "disabled
// <window>", and a change of either traces the window again.
// What a test awaits before it clicks or types: "exposed <window>" once a showing window is on the
// screen, where clicks reach it; "active <window>" when it gets the keyboard; "closed <window>" when it
// hides; "focus <window> <control>" when a control gets the focus, and "click <window> <control>" when the
// program took a click, after the traces of what its handler changed, each with the nearest named control
// (empty on the window itself).
void InstallWindowTrace();

} // namespace qelm
