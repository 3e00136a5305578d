#include "cards/pick.h"

#include <cmath>

#include "app/frmPeblet.h"
#include "form/groups.h"
#include "form/text_numbers.h"
#include "pet/gauges.h"

namespace cards {

namespace {
// A win takes weight only off a pet heavier than 10, so the weight never drops below 5.
constexpr double kWinTakesWeightAbove = 10;
constexpr double kWeightLostPerWin = 10;

// Always in card order, whichever card was picked: the generator is drawn three times a pick.
void deal(app::frmPeblet& s) {
  for (form::Label* value : {&s.lblCard1No, &s.lblCard2No, &s.lblCard3No})
    value->caption = form::decimalText(std::floor(s.random.next() * 10));
}

// Read back from the captions; a tie with the highest counts as a win.
bool isHighest(const app::frmPeblet& s, const form::Label& picked) {
  const double mine = form::leadingNumber(picked.caption);
  for (const form::Label* value : {&s.lblCard1No, &s.lblCard2No, &s.lblCard3No})
    if (form::leadingNumber(value->caption) > mine) return false;
  return true;
}

void judge(app::frmPeblet& s, const form::Label& picked) {
  if (isHighest(s, picked)) {
    s.lblWin.visible = true;
    // Written back bare: "10lbs" keeps its unit only until the weight first changes.
    const double weight = form::leadingNumber(s.lblWeightNo.caption);
    if (weight > kWinTakesWeightAbove)
      s.lblWeightNo.caption = form::decimalText(weight - kWeightLostPerWin);
    pet::stepTowardsFull(s.imgHappybar);
  } else {
    s.lblLose.visible = true;
  }
  form::show({&s.lblAgain, &s.cmdYes, &s.cmdNo});
}

void pick(app::frmPeblet& s, const form::Label& pickedValue) {
  if (pickedValue.visible) return;
  form::hide({&s.lblWin, &s.lblLose});
  // The droppings' flickers and their illness run on; only new droppings wait for "No".
  form::stop({&s.tmrStage2, &s.tmrStage2B, &s.tmrOnPoop, &s.tmrOnPoop2, &s.tmrOnPoop3,
              &s.tmrOnPoop4});
  form::show({&s.lblCard1No, &s.lblCard2No, &s.lblCard3No});
  deal(s);
  // The game judges every deal twice: the verdict stays, but a win loses weight and gains
  // happiness a second time, each step again only within its limit.
  judge(s, pickedValue);
  judge(s, pickedValue);
}
}  // namespace

void pickCard1(app::frmPeblet& s) { pick(s, s.lblCard1No); }
void pickCard2(app::frmPeblet& s) { pick(s, s.lblCard2No); }
void pickCard3(app::frmPeblet& s) { pick(s, s.lblCard3No); }

}  // namespace cards
