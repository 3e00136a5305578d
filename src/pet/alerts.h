#pragma once

namespace app {
class frmPeblet;
}

namespace pet {

// tmrBars2, the alert poller: one alert for each empty gauge, counted in lblBars2, and the
// neglect illness when a poll leaves that count at exactly 5. Stops at its first alert.
void pollAlerts(app::frmPeblet& s);

// tmrBars3, every minute: starts the alert poller while the hunger gauge is empty.
void startPollerIfHungry(app::frmPeblet& s);

}  // namespace pet
