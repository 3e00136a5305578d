#pragma once
// Opening the application without a display: one clear line and a non-zero status, not the
// toolkit's abort and core dump.

#include <QApplication>
#include <memory>

namespace ui {

inline constexpr int kNoDisplayStatus = 1;

// The application, or, where no display can be opened, the program ends here with a line on
// standard error and kNoDisplayStatus.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

}  // namespace ui
