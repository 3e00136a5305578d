#pragma once
// The card table: "Play Game" lays it out, "Yes" deals again, "No" takes it away.

namespace app {
class frmPeblet;
}

namespace cards {

// cmdPlay (also Esc): hides "I want to play a game!" in any case; refused while the pet is ill
// or dropping 1 shows its first frame, otherwise lays out the three cards face down, takes the
// pet, the sun and the care buttons away, stops the walk and sounds the four-beep alarm.
void layOutTable(app::frmPeblet& s);

// cmdYes: the same refusals; otherwise clears the last result for a new pick.
void playAgain(app::frmPeblet& s);

// cmdNo: closes the table, brings back the care buttons, the sun and the pet walking right from
// the left edge, and the droppings chain at its second stage.
void closeTable(app::frmPeblet& s);

}  // namespace cards
