#pragma once
// The sleeping pet snores: two faces take turns every 700 ms and a snore sounds every 10 s, from
// "NightTime" until "Daytime".

namespace app {
class frmPeblet;
}

namespace daynight {

// tmrSleep: sets the snore going (from the first tick, so the first snore comes 10.7 s after
// "NightTime") and swaps the closed-mouth and the snoring face.
void swapSleepFrames(app::frmPeblet& s);

// tmrSleepsound: plays "c:\sleepsound2".
void playSnore(app::frmPeblet& s);

}  // namespace daynight
