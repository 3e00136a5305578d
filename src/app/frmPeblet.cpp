/*
 * Fills the window's per-kind pointer lists and routes input to the controls' bound handlers. The
 * constructor keeps the injected services, lists every control of each kind and hands every listed
 * timer to the clock. The name lookups and the hit test scan those lists linearly. Every event
 * entry point first checks ended_, so after endProgram nothing is dispatched and the clock gets no
 * more time.
 */
#include "app/frmPeblet.h"

#include <algorithm>

namespace app {

namespace {
// Linear scan that returns the first control with a matching name, or nullptr. If two controls
// share a name, the one earlier in the list wins.
template <typename T>
T* byName(const std::vector<T*>& controls, std::string_view name) {
  for (T* c : controls)
    if (c->name == name) return c;
  return nullptr;
}
}  // namespace

frmPeblet::frmPeblet(form::Services services)
    : sound(services.sound),
      beeper(services.beeper),
      calendar(services.calendar),
      random(services.random) {
  // Picture1 appears in none of these lists, so no lookup, hit test or click ever reaches it.
  timers = {&tmrEat,       &tmrAge,     &tmrDie,         &tmrSleepsound, &tmrBars3,
            &tmrSleep,     &tmrFlush2,  &tmrFlush,       &tmrNight,      &tmrBars2,
            &tmrOnPoop4,   &tmrOnPoop3, &tmrOnPoop,      &tmrOnPoop2,    &tmrPoop4,
            &tmrPoop3,     &tmrPoop,    &tmrCandy,       &tmrPoop2,      &tmrShip,
            &tmrLater,     &tmrAlien2,  &tmrAlien,       &tmrSpoon3,     &tmrSpoon2,
            &tmrSpoon,     &tmrTime,    &tmrFood5,       &tmrFood4,      &tmrFood2,
            &tmrFood,      &tmrBars,    &tmrBeep,        &tmrFood3,      &tmrStage2B,
            &tmrStage2,    &tmrSecondsLeft, &tmrStage1bMove, &tmrStage1Move, &tmrStage1};
  textBoxes = {&txtName};
  buttons = {&cmdClean, &cmdCandy, &cmdMed, &cmdPlay, &cmdDone, &cmdNo, &cmdYes, &cmdFeed};
  images = {&imgGrass,   &imgTomb,    &imgSleep2,  &imgSleep1,   &imgMoon,    &imgSun,
            &imgFlush2,  &imgFlush,   &imgCard3,   &imgCard2,    &imgCard1,   &imgShip3,
            &imgPoop3B,  &imgPoop2B,  &imgPoop1B,  &imgPoop3,    &imgPoop2,   &imgPoop1,
            &imgLater,   &imgName,    &imgAlien2,  &imgShip2,    &imgAlien,   &imgShip,
            &imgCandy,   &imgSpoon3,  &imgSpoon2,  &imgStage2C,  &imgSpoon,   &imgBottle,
            &imgSkull,   &imgFood4,   &imgFood3,   &imgFood2,    &imgFood,    &imgStage2B,
            &imgStage1E, &imgStage1D, &imgStage1C, &imgStage1B,  &imgStage1,  &imgstage2,
            &imgHappybar, &imgHungrybar, &imgHappy, &imgHungry};
  labels = {&lblBornDied, &lblDieName,  &lblDate,      &lblDate2,    &lblWantplay,
            &lblWantfood, &lblClean,    &lblAgain,     &lblLose,     &lblWin,
            &lblCard3No,  &lblCard2No,  &lblCard1No,   &lblSick,     &lblGame,
            &lblTalk,     &lblGrow,     &lblAgeNo,     &lblWeightNo, &lblWeight,
            &lblAge,      &lblDie,      &lblFlush,     &lblBars2,    &lblPoop,
            &lblhatchname, &lblCandy,   &lblHaveTo,    &lblName2,    &lblName,
            &lblHappy,    &lblHungry,   &lblBeep,      &lblTimeNo,   &lblEarth,
            &lblSecondsLeftNo, &lblTime};
  menus = {&mnuFile, &mnuQuitItem, &mnuTime, &mnuDaytime, &mnuNighttime};
  // The constructor is the only place timers join the clock, and each listed timer is added once,
  // whether it was designed running or stopped.
  for (form::Timer* t : timers) clock.add(*t);
}

form::Image* frmPeblet::image(std::string_view name) const { return byName(images, name); }
form::Label* frmPeblet::label(std::string_view name) const { return byName(labels, name); }
form::CommandButton* frmPeblet::button(std::string_view name) const { return byName(buttons, name); }
// Matches on name() rather than a name field, unlike the other lookups, because Timer exposes its
// name through an accessor.
form::Timer* frmPeblet::timer(std::string_view name) const {
  for (form::Timer* t : timers)
    if (t->name() == name) return t;
  return nullptr;
}
form::Menu* frmPeblet::menu(std::string_view name) const { return byName(menus, name); }
form::TextBox* frmPeblet::textBox(std::string_view name) const { return byName(textBoxes, name); }

void frmPeblet::load() {
  // An unbound onLoad makes the Load do nothing.
  if (!ended_ && onLoad) onLoad();
}

// Buttons are searched first, so an image sharing a button's name is never reached. A hidden,
// disabled or unbound control swallows the click instead of letting it fall through.
void frmPeblet::click(std::string_view name) {
  if (ended_) return;
  if (form::CommandButton* b = button(name)) {
    if (b->visible && b->onClick) b->onClick();
  } else if (form::Image* i = image(name)) {
    if (i->visible && i->enabled && i->onClick) i->onClick();
  }
}

// The lowest place number wins. For example, when imgCard3 (place 73) and imgShip (89) are both
// shown, the point (4600, 1200) lies in both and imgCard3 is returned. Images are scanned before
// labels, and the strict < keeps the first control found on a tie. Buttons, text boxes, picture
// boxes, menus and counter labels are never considered.
const form::Placed* frmPeblet::controlAt(Container container, int x, int y) const {
  const form::Placed* top = nullptr;
  auto consider = [&](const form::Placed& c) {
    if (c.container == container && c.visible && c.contains(x, y) && (!top || c.place < top->place))
      top = &c;
  };
  for (const form::Image* i : images) consider(*i);
  for (const form::Label* l : labels)
    if (!l->counter) consider(*l);
  return top;
}

// Labels take part in the hit test, so a shown label above a picture absorbs the click and nothing
// runs. onClick is called only when the topmost control is itself an enabled image with a handler.
void frmPeblet::clickAt(Container container, int x, int y) {
  if (ended_) return;
  const form::Placed* target = controlAt(container, x, y);
  if (!target) return;
  for (form::Image* i : images)
    if (i == target && i->enabled && i->onClick) i->onClick();
}

// An unknown name or a disabled item does nothing. A top-level item's parent "" matches no menu,
// so only an existing, disabled parent blocks the item. For example, mnuDaytime starts disabled,
// so choose("mnuDaytime") is ignored until a handler enables it.
void frmPeblet::choose(std::string_view menuName) {
  if (ended_) return;
  form::Menu* item = menu(menuName);
  if (!item || !item->enabled) return;
  if (form::Menu* parent = menu(item->parent); parent && !parent->enabled) return;
  if (item->onClick) item->onClick();
}

// Clicks every shown cancel button that has a handler, not just the first one; here only cmdPlay
// carries the flag.
void frmPeblet::pressCancel() {
  if (ended_) return;
  for (form::CommandButton* b : buttons)
    if (b->cancel && b->visible && b->onClick) b->onClick();
}

// Both clock methods hand time to the clock only while the program runs.
void frmPeblet::advanceTo(form::Millis until) {
  if (!ended_) clock.advanceTo(until);
}

void frmPeblet::wakeAt(form::Millis at) {
  if (!ended_) clock.wakeAt(at);
}

// ended_ is set before halting the clock and calling onEnded. So a second call, or any event
// raised from inside onEnded, returns at once, and onEnded fires at most once.
void frmPeblet::endProgram() {
  if (ended_) return;
  ended_ = true;
  clock.halt();
  if (onEnded) onEnded();
}

}  // namespace app
