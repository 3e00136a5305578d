#pragma once
// The game put together as the program runs it, in one place for main() and for its test: the
// system's services, the scene bound and loaded, the real-time driver and the window over it.

#include <QDir>
#include <QString>

#include "app/frmPeblet.h"
#include "form/std_services.h"
#include "ui/late_sound_player.h"
#include "ui/main_window.h"
#include "ui/real_time_driver.h"
#include "ui/system_services.h"

namespace ui {

class AssembledGame {
 public:
  // The sound module and the sounds beside the executable, on the wall clock.
  AssembledGame();
  // A test brings its own sound module and folder, and its own wall clock.
  AssembledGame(QString soundModule, QDir soundFolder, RealTimeDriver::Now now);

  // Shows the window and sets the clock going; the sound module, with Qt Multimedia and the
  // libraries it brings, waits until the first frame is on the screen.
  void start();

  LateSoundPlayer sound;
  SystemBeeper beeper;
  LocaleCalendar calendar;
  form::StdRandomizer random;
  app::frmPeblet scene{form::Services{sound, beeper, calendar, random}};
  RealTimeDriver driver;
  MainWindow window;
};

}  // namespace ui
