#pragma once

namespace app {
class frmPeblet;
}

namespace pet {

// tmrBeep, the four-beep alarm: a beep a tick until lblBeep counts 4, then the count goes back
// to "0" and the alarm stops. Starting it while it runs only continues the series.
void soundAlarm(app::frmPeblet& s);

}  // namespace pet
