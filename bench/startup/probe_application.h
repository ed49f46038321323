// What the program sets up before it builds its window, shared by the start-up probes, and the
// start of the windows that stand beside the calculator's at the size the harness passes them.
#pragma once

#include <functional>

class QMainWindow;

namespace quillomat::bench {

// The application's identity, as the program sets it at start. The window's own fonts are the
// window's cost: only its probe resolves them.
void prepareApplication();

// Starts the application as the calculator's probe does, lets fill give an empty QMainWindow its
// contents, shows it at the size of the argument "<width>x<height>" and runs until its first
// frame is painted; with "--stay-open" after the size it runs on until it is ended, for a harness
// that watches the window on a display. Status 2 after a usage note when the arguments are wrong.
int runWindowOfArgumentSize(int argc, char* argv[], const std::function<void(QMainWindow&)>& fill);

} // namespace quillomat::bench
