#include "ui/assembled_game.h"

#include "bindings/bindings.h"
#include "ui/after_first_frame.h"

namespace ui {

namespace {
// The scene bound and loaded before the driver and the window are built over it.
app::frmPeblet& loaded(app::frmPeblet& s, LocaleCalendar& calendar) {
  bindings::bindEvents(s);
  calendar.fitDatesTo(s.lblDate);
  s.load();
  return s;
}
}  // namespace

AssembledGame::AssembledGame()
    : driver(loaded(scene, calendar), [this] { window.refresh(); }), window(scene, driver) {}

AssembledGame::AssembledGame(QString soundModule, QDir soundFolder, RealTimeDriver::Now now)
    : sound(std::move(soundModule), std::move(soundFolder)),
      driver(loaded(scene, calendar), [this] { window.refresh(); }, std::move(now)),
      window(scene, driver) {}

void AssembledGame::start() {
  driver.start();
  window.show();
  afterFirstFrame(*window.clientArea(), [this] { sound.loadWhileIdle(); });
}

}  // namespace ui
