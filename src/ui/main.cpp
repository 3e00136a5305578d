// Peblet: the game's one window, driven in real time.

#include "app/frmPeblet.h"
#include "bindings/bindings.h"
#include "form/std_services.h"
#include "ui/after_first_frame.h"
#include "ui/display_check.h"
#include "ui/late_sound_player.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/real_time_driver.h"
#include "ui/system_services.h"

int main(int argc, char** argv) {
  // The window repaints a few small rectangles many times a second (droppings, the walk): sent
  // over the X connection they cost less than a shared-memory image, whose every reuse waits
  // for a round trip to the server.
  qputenv("QT_XCB_NO_MITSHM", "1");
  ui::StartUp startUp(argc, argv);
  ui::setUpLook();

  ui::LateSoundPlayer sound;
  ui::SystemBeeper beeper;
  ui::LocaleCalendar calendar;
  form::StdRandomizer random;
  app::frmPeblet s(form::Services{sound, beeper, calendar, random});
  bindings::bindEvents(s);
  calendar.fitDatesTo(s.lblDate);
  s.load();

  ui::MainWindow window(s);
  ui::RealTimeDriver driver(s, [&window] { window.refresh(); });
  window.beforeEvent = [&driver] { driver.catchUp(); };
  window.onHandled = [&driver] { driver.arm(); };
  driver.start();
  window.show();
  startUp.windowShown();
  ui::afterFirstFrame(*window.clientArea(), [&sound] { sound.loadWhileIdle(); });
  return QApplication::exec();
}
