#pragma once
// Opening the application without a display, or with a toolkit that cannot start: one clear
// line and a non-zero status, not the toolkit's abort and core dump.

#include <QApplication>
#include <memory>

namespace ui {

inline constexpr int kCannotOpenStatus = 1;

// The application, or, where the toolkit cannot start, the program ends here with one line on
// standard error ("no display" where none could be opened, the toolkit's reason otherwise) and
// kCannotOpenStatus.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

}  // namespace ui
