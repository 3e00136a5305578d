#pragma once
// "NightTime": the pet goes to sleep on a black stage under the moon, and its walk, gauges and
// droppings pause until "Daytime".

namespace app {
class frmPeblet;
}

namespace daynight {

// mnuNighttime (Ctrl+N). An ill pet greys the item out for good; a pet out of sight (no walking
// picture) is left alone; a dead one, or one in front of droppings that all show their second
// frame, answers with "I can't do that ..."; a dropping in its first frame gets no word.
// Otherwise the pet falls asleep.
void goToSleep(app::frmPeblet& s);

}  // namespace daynight
