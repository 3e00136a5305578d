#pragma once
// Opening the application and its window without a display, or with a toolkit that cannot
// start: one clear line and a non-zero status, not the toolkit's abort and core dump.

#include <QApplication>
#include <memory>

namespace ui {

inline constexpr int kCannotOpenStatus = 1;

// The application, open from construction until the window is shown. Meanwhile a fatal message
// of the toolkit, whether it comes while the application opens or while the window is made and
// shown, ends the program here with one line on standard error ("no display" where none could
// be opened, the toolkit's reason otherwise) and kCannotOpenStatus; its other messages are held
// and passed on once the window is shown.
class StartUp {
 public:
  StartUp(int& argc, char** argv);
  ~StartUp();
  StartUp(const StartUp&) = delete;
  StartUp& operator=(const StartUp&) = delete;

  // The window is shown: from here on the toolkit's messages are its own again.
  void windowShown();

 private:
  std::unique_ptr<QApplication> application_;
};

}  // namespace ui
