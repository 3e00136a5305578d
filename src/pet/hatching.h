#pragma once
// Naming the pet, the egg's sixty seconds and the hatch.

namespace app {
class frmPeblet;
}

namespace pet {

// "Start Game": an empty name is refused with the warning and a beep; a name cuts the opening
// short wherever it stands, lays the egg on the grass and starts the countdown.
void startGame(app::frmPeblet& s);

// tmrStage1Move: the whole egg rocks between lying wide and standing up.
void wobbleEgg(app::frmPeblet& s);

// tmrStage1: the egg cracks; its wobble goes on with the cracked pair.
void crackEgg(app::frmPeblet& s);

// tmrStage1bMove: the cracked egg rocks between lying wide and standing up.
void wobbleCrackedEgg(app::frmPeblet& s);

// tmrSecondsLeft: one second off the countdown, or, on the tick that finds it at 0, the hatch.
void countDownToHatch(app::frmPeblet& s);

}  // namespace pet
