/*
 * Declares the game window as a single class that owns every control as a member. Each control is
 * built by a design maker from its place, position in twips, size and starting state. The
 * constructor gathers the controls into per-kind pointer lists. The .cpp's name lookups, hit test
 * and event entry points all walk those lists. Handlers are bound from outside through the public
 * Event members and then change control fields directly. The caller drives the window through
 * load, click, clickAt, choose, pressCancel and the clock methods until endProgram stops
 * everything.
 */
#pragma once
// The game's one window: every control in its designed state, in place order, so this file
// reads like the window's control table. Handlers read and write these controls by name.

#include <string_view>
#include <vector>

#include "form/controls.h"
#include "form/services.h"
#include "form/timers.h"
#include "app/design.h"

namespace app {

using form::Container;
using namespace design;

class frmPeblet {
 public:
  // Every control in its designed state, its events unbound: whoever builds the scene binds them
  // (bindings::bindEvents), which lies above the handlers, before the Load.
  explicit frmPeblet(form::Services services);
  // Not copyable: the pointer lists and the clock's timer registrations point into this object's
  // own members, so a copy would keep pointing at the original.
  frmPeblet(const frmPeblet&) = delete;
  frmPeblet& operator=(const frmPeblet&) = delete;

  // Declared before the timers, so it exists when the constructor body adds each timer to it.
  form::Clock clock;
  // Handlers reach outside services through these references; for example, seedRandomNumbers calls
  // random.seedFromClock().
  form::SoundPlayer& sound;
  form::Beeper& beeper;
  form::Calendar& calendar;
  form::Randomizer& random;

  const std::string caption = "Peblet";
  // Client-area size and offset in twips. Controls may lie past these bounds: lblEarth and
  // lblTimeNo at top 6120 sit below the 6000-high client area.
  static constexpr int kClientWidth = 6735;
  static constexpr int kClientHeight = 6000;
  static constexpr int kClientLeftOnScreen = 1740;
  static constexpr int kClientTopOnScreen = 1950;
  static constexpr form::Color kBackColor{0xC0C0C0};
  // The stage's sunken frame, on each side.
  static constexpr int kStageFrame = 30;

  // Timer arguments are name, place, interval and whether the timer runs from the start. Only
  // tmrDie, tmrNight, tmrAlien and tmrTime start running; every other timer waits for a handler to
  // start it.
  form::Timer tmrEat{"tmrEat", 1, 3000, kStopped};
  form::Timer tmrAge{"tmrAge", 2, 60000, kStopped};
  form::Timer tmrDie{"tmrDie", 3, 10000, kRunning};
  form::Timer tmrSleepsound{"tmrSleepsound", 4, 10000, kStopped};
  form::Timer tmrBars3{"tmrBars3", 5, 60000, kStopped};
  form::Timer tmrSleep{"tmrSleep", 6, 700, kStopped};
  form::Timer tmrFlush2{"tmrFlush2", 7, 300, kStopped};
  form::Timer tmrFlush{"tmrFlush", 8, 300, kStopped};
  form::Timer tmrNight{"tmrNight", 9, 1000, kRunning};
  form::Timer tmrBars2{"tmrBars2", 10, 4000, kStopped};
  form::Timer tmrOnPoop4{"tmrOnPoop4", 11, 60000, kStopped};
  form::Timer tmrOnPoop3{"tmrOnPoop3", 12, 60000, kStopped};
  form::Timer tmrOnPoop{"tmrOnPoop", 13, 60000, kStopped};
  form::Timer tmrOnPoop2{"tmrOnPoop2", 14, 60000, kStopped};
  form::Timer tmrPoop4{"tmrPoop4", 15, 250, kStopped};
  form::Timer tmrPoop3{"tmrPoop3", 16, 250, kStopped};
  form::Timer tmrPoop{"tmrPoop", 17, 250, kStopped};
  form::Timer tmrCandy{"tmrCandy", 18, 1000, kStopped};
  form::Timer tmrPoop2{"tmrPoop2", 19, 250, kStopped};
  form::Timer tmrShip{"tmrShip", 20, 100, kStopped};
  form::Timer tmrLater{"tmrLater", 21, 100, kStopped};
  form::Timer tmrAlien2{"tmrAlien2", 22, 100, kStopped};
  form::Timer tmrAlien{"tmrAlien", 23, 100, kRunning};
  // maxLength 9 caps the typed name at nine characters. The box shares its left, top and width
  // with lblName2, so the two occupy the same spot.
  form::TextBox txtName = design::textBox(24, "txtName", 3720, 3480, 1575, 510, 9);
  form::CommandButton cmdClean = design::button(25, "cmdClean", kWindow, 120, 4800, 1335, 495, kHidden, "Clean Up");
  form::CommandButton cmdCandy = design::button(26, "cmdCandy", kWindow, 1680, 4800, 975, 495, kHidden, "Candy");
  form::Timer tmrSpoon3{"tmrSpoon3", 27, 500, kStopped};
  form::Timer tmrSpoon2{"tmrSpoon2", 28, 500, kStopped};
  form::Timer tmrSpoon{"tmrSpoon", 29, 500, kStopped};
  // Interval 1, the shortest here, and running from the start. app::tickNeedsWake lets its ticks
  // wake the machine only while imgTomb is shown.
  form::Timer tmrTime{"tmrTime", 30, 1, kRunning};
  form::Timer tmrFood5{"tmrFood5", 31, 200, kStopped};
  form::Timer tmrFood4{"tmrFood4", 32, 500, kStopped};
  form::Timer tmrFood2{"tmrFood2", 33, 500, kStopped};
  form::Timer tmrFood{"tmrFood", 34, 200, kStopped};
  form::Timer tmrBars{"tmrBars", 35, 60000, kStopped};
  form::CommandButton cmdMed = design::button(36, "cmdMed", kWindow, 2160, 5400, 1935, 495, kHidden, "Give Medicine");
  // The only cancel button, so Esc through pressCancel starts the card game while this button is
  // shown.
  form::CommandButton cmdPlay = design::button(37, "cmdPlay", kWindow, 120, 5400, 1815, 495, kHidden, "Play Game", kCancel);
  form::Timer tmrBeep{"tmrBeep", 38, 300, kStopped};
  form::Timer tmrFood3{"tmrFood3", 39, 500, kStopped};
  form::Timer tmrStage2B{"tmrStage2B", 40, 1000, kStopped};
  form::Timer tmrStage2{"tmrStage2", 41, 1000, kStopped};
  // The only button shown at start.
  form::CommandButton cmdDone = design::button(42, "cmdDone", kWindow, 2400, 4320, 1815, 510, kShown, "Start Game");
  form::Timer tmrSecondsLeft{"tmrSecondsLeft", 43, 1000, kStopped};
  form::Timer tmrStage1bMove{"tmrStage1bMove", 44, 500, kStopped};
  form::Timer tmrStage1Move{"tmrStage1Move", 45, 500, kStopped};
  form::Timer tmrStage1{"tmrStage1", 46, 30000, kStopped};
  // The white stage box. The kStage rows that follow are laid out against it, yet it joins no
  // list, so controlAt never returns it.
  form::PictureBox Picture1 = design::pictureBox(47, "Picture1", 120, 0, 6495, 3495, form::kWhite);
  // The stage's controls, places 48 to 107.
  form::CommandButton cmdNo = design::button(48, "cmdNo", kStage, 3240, 2880, 735, 390, kHidden, "No");
  form::CommandButton cmdYes = design::button(49, "cmdYes", kStage, 2280, 2880, 735, 390, kHidden, "Yes");
  // Starts at -120 and is 9225 wide, so it runs past both stage edges. As place 50 it wins the hit
  // test over later pictures it overlaps: with both shown, a click at (6000, 3150) goes to
  // imgGrass, not imgPoop1.
  form::Image imgGrass = design::image(50, "imgGrass", kStage, -120, 3120, 9225, 465, kShown, kOwnSize);
  form::Label lblBornDied = design::label(51, "lblBornDied", kStage, 2520, 2280, 855, 735, kHidden, "Born     Died", kSmall);
  form::Label lblDieName = design::label(52, "lblDieName", kStage, 2520, 1800, 1815, 495, kHidden, "", kCentred);
  form::Label lblDate = design::label(53, "lblDate", kStage, 3240, 2280, 1095, 375, kHidden, "", kSmall);
  form::Label lblDate2 = design::label(54, "lblDate2", kStage, 3240, 2640, 1095, 375, kHidden, "", kSmall);
  form::Image imgTomb = design::image(55, "imgTomb", kStage, 1440, 120, 3675, 3090, kHidden, kOwnSize);
  form::Image imgSleep2 = design::image(56, "imgSleep2", kStage, 2280, 2040, 1455, 1200, kHidden, kStretched);
  form::Image imgSleep1 = design::image(57, "imgSleep1", kStage, 2400, 2040, 1335, 1125, kHidden, kStretched);
  form::Image imgMoon = design::image(58, "imgMoon", kStage, 4680, 0, 1725, 1485, kHidden, kStretched);
  form::Image imgSun = design::image(59, "imgSun", kStage, 4560, 0, 1875, 1455, kHidden, kStretched);
  form::Image imgFlush2 = design::image(60, "imgFlush2", kStage, 4080, 0, 2415, 3255, kHidden, kStretched);
  form::Image imgFlush = design::image(61, "imgFlush", kStage, 3960, -120, 2535, 3285, kHidden, kStretched);
  form::Label lblWantplay = design::label(62, "lblWantplay", kStage, 1560, 600, 3015, 495, kHidden, "I want to play a game!", kTransparent);
  form::Label lblWantfood = design::label(63, "lblWantfood", kStage, 1800, 960, 3015, 615, kHidden, "I am very hungry!", kTransparent);
  form::Label lblClean = design::label(64, "lblClean", kStage, 120, 1440, 6135, 855, kHidden, "I can't do that with this poop on the floor,  clean up my poop first.", kCentred);
  form::Label lblAgain = design::label(65, "lblAgain", kStage, 1080, 2520, 5055, 615, kHidden, "Do you want to play again?", kTransparent);
  form::Label lblLose = design::label(66, "lblLose", kStage, 4560, 600, 1455, 375, kHidden, "You Lose!", kTransparent);
  form::Label lblWin = design::label(67, "lblWin", kStage, 360, 600, 1215, 375, kHidden, "You Win!", kTransparent);
  // Each value label lies inside its card picture and has a lower place number than imgCard1 to
  // imgCard3 (73 to 75). While shown, it therefore wins the hit test there, and clickAt drops the
  // click.
  form::Label lblCard3No = design::label(68, "lblCard3No", kStage, 4920, 1320, 735, 735, kHidden, "", kCardValue(24, 0x00FF00));
  form::Label lblCard2No = design::label(69, "lblCard2No", kStage, 2640, 1320, 975, 735, kHidden, "", kCardValue(24, 0xFF0000));
  form::Label lblCard1No = design::label(70, "lblCard1No", kStage, 720, 1320, 615, 735, kHidden, "", kCardValue(26.25, 0x0000FF));
  form::Label lblSick = design::label(71, "lblSick", kStage, 1680, 1200, 2895, 495, kHidden, "I am too sick to play", kOpaqueWhite);
  form::Label lblGame = design::label(72, "lblGame", kStage, 360, 120, 5655, 375, kHidden, "Click on the card you think is the highest", kOpaqueWhite);
  // The cards carry the question-mark pointer. Their clicks arrive through click by name or
  // through clickAt, and both paths require the picture to be shown and enabled.
  form::Image imgCard3 = design::image(73, "imgCard3", kStage, 4560, 700, 1575, 1770, kHidden, kStretched, kQuestion);
  form::Image imgCard2 = design::image(74, "imgCard2", kStage, 2280, 800, 1695, 1695, kHidden, kStretched, kQuestion);
  form::Image imgCard1 = design::image(75, "imgCard1", kStage, 240, 900, 1575, 1590, kHidden, kStretched, kQuestion);
  form::Image imgShip3 = design::image(76, "imgShip3", kStage, 3840, 5000, 2490, 2220, kHidden, kOwnSize);
  form::Image imgPoop3B = design::image(77, "imgPoop3B", kStage, 4680, 2400, 450, 795, kHidden, kStretched);
  form::Image imgPoop2B = design::image(78, "imgPoop2B", kStage, 5280, 2400, 495, 795, kHidden, kStretched);
  form::Image imgPoop1B = design::image(79, "imgPoop1B", kStage, 5880, 2400, 495, 795, kHidden, kStretched);
  form::Image imgPoop3 = design::image(80, "imgPoop3", kStage, 4680, 2400, 495, 780, kHidden, kStretched);
  form::Image imgPoop2 = design::image(81, "imgPoop2", kStage, 5280, 2400, 495, 780, kHidden, kStretched);
  form::Image imgPoop1 = design::image(82, "imgPoop1", kStage, 5880, 2400, 495, 780, kHidden, kStretched);
  form::Image imgLater = design::image(83, "imgLater", kStage, 6240, 120, 8520, 3165, kHidden, kStretched);
  form::Image imgName = design::image(84, "imgName", kStage, 360, 720, 5745, 1320, kHidden, kOwnSize);
  form::Image imgAlien2 = design::image(85, "imgAlien2", kStage, 2200, 2040, 1350, 1020, kHidden, kOwnSize);
  form::Label lblTalk = design::label(86, "lblTalk", kStage, 0, 1080, 4095, 375, kHidden, "I think I finally have them all...", kOpaqueWhite);
  form::Image imgShip2 = design::image(87, "imgShip2", kStage, 3360, 3120, 2565, 2070, kHidden, kOwnSize);
  // Shown at start at left -1080, mostly left of the stage. tmrAlien, running from the start,
  // drives it through the bindings' walkAlienToShip.
  form::Image imgAlien = design::image(88, "imgAlien", kStage, -1080, 2040, 1305, 1050, kShown, kOwnSize);
  form::Image imgShip = design::image(89, "imgShip", kStage, 3600, 1080, 2580, 2100, kShown, kStretched);
  form::Image imgCandy = design::image(90, "imgCandy", kStage, 3240, 360, 2535, 2715, kHidden, kStretched);
  form::Image imgSpoon3 = design::image(91, "imgSpoon3", kStage, 4080, 360, 2175, 2040, kHidden, kStretched);
  form::Image imgSpoon2 = design::image(92, "imgSpoon2", kStage, 2400, 360, 3975, 2055, kHidden, kStretched);
  form::Image imgStage2C = design::image(93, "imgStage2C", kStage, 1200, 2640, 645, 480, kHidden, kStretched);
  form::Image imgSpoon = design::image(94, "imgSpoon", kStage, 1560, 600, 2070, 825, kHidden, kStretched);
  form::Image imgBottle = design::image(95, "imgBottle", kStage, 0, 1440, 1575, 1770, kHidden, kStretched);
  form::Image imgSkull = design::image(96, "imgSkull", kStage, 0, 0, 990, 960, kHidden, kOwnSize);
  form::Image imgFood4 = design::image(97, "imgFood4", kStage, 0, 3000, 1095, 165, kHidden, kOwnSize);
  form::Image imgFood3 = design::image(98, "imgFood3", kStage, 0, 2760, 1125, 390, kHidden, kOwnSize);
  form::Image imgFood2 = design::image(99, "imgFood2", kStage, 0, 2520, 1065, 645, kHidden, kOwnSize);
  form::Image imgFood = design::image(100, "imgFood", kStage, 0, 2280, 1095, 870, kHidden, kOwnSize);
  form::Image imgStage2B = design::image(101, "imgStage2B", kStage, 3360, 2640, 615, 480, kHidden, kStretched);
  form::Image imgStage1E = design::image(102, "imgStage1E", kStage, 2040, 2640, 615, 495, kHidden, kStretched);
  form::Image imgStage1D = design::image(103, "imgStage1D", kStage, 2040, 2520, 495, 615, kHidden, kStretched);
  form::Image imgStage1C = design::image(104, "imgStage1C", kStage, 2040, 2520, 525, 630, kHidden, kStretched);
  form::Image imgStage1B = design::image(105, "imgStage1B", kStage, 2040, 2640, 615, 525, kHidden, kStretched);
  form::Image imgStage1 = design::image(106, "imgStage1", kStage, 2000, 2640, 645, 480, kHidden, kStretched);
  form::Image imgstage2 = design::image(107, "imgstage2", kStage, 2205, 2640, 570, 480, kHidden, kStretched);
  // Back on the window.
  form::CommandButton cmdFeed = design::button(108, "cmdFeed", kWindow, 2880, 4800, 1215, 495, kHidden, "Feed");
  // Counters from here on (lblGrow, lblDie, lblFlush, lblBars2, lblPoop, lblCandy, lblBeep) keep a
  // value as caption text. lblBars2 starts empty rather than "0".
  form::Label lblGrow = design::counter(109, "lblGrow", "0");
  form::Label lblAgeNo = design::label(110, "lblAgeNo", kWindow, 1320, 3960, 2295, 375, kHidden, "0", kOpaque);
  // The weight keeps its unit in the caption, starting as "10lbs", so a handler reading it has to
  // handle the suffix.
  form::Label lblWeightNo = design::label(111, "lblWeightNo", kWindow, 1320, 4320, 1935, 375, kHidden, "10lbs", kTransparent);
  form::Label lblWeight = design::label(112, "lblWeight", kWindow, 120, 4320, 1335, 375, kHidden, "Weight", kTransparent);
  form::Label lblAge = design::label(113, "lblAge", kWindow, 120, 3960, 1335, 375, kHidden, "Age", kTransparent);
  form::Label lblDie = design::counter(114, "lblDie", "0");
  form::Label lblFlush = design::counter(115, "lblFlush", "0");
  form::Label lblBars2 = design::counter(116, "lblBars2", "");
  form::Label lblPoop = design::counter(117, "lblPoop", "0");
  form::Label lblhatchname = design::label(118, "lblhatchname", kWindow, 3240, 4440, 3135, 375, kShown, "", kOpaque);
  form::Label lblCandy = design::counter(119, "lblCandy", "0");
  form::Label lblHaveTo = design::label(120, "lblHaveTo", kWindow, 120, 3840, 4215, 735, kHidden, "You Have To Name Your Peblet!", kTransparent);
  form::Label lblName2 = design::label(121, "lblName2", kWindow, 3720, 3480, 1575, 495, kHidden, "", kTransparent);
  form::Label lblName = design::label(122, "lblName", kWindow, 120, 3480, 3615, 495, kShown, "Your Peblet's name is", kTransparent);
  form::Image imgHappybar = design::image(123, "imgHappybar", kWindow, 4800, 5280, 375, 375, kHidden, kStretched);
  form::Image imgHungrybar = design::image(124, "imgHungrybar", kWindow, 5880, 5280, 375, 375, kHidden, kStretched);
  form::Image imgHappy = design::image(125, "imgHappy", kWindow, 4560, 4080, 780, 1890, kHidden, kOwnSize);
  form::Label lblHappy = design::label(126, "lblHappy", kWindow, 5400, 4080, 255, 2895, kHidden, "H a p p y ", kSmall);
  form::Image imgHungry = design::image(127, "imgHungry", kWindow, 5760, 4080, 660, 1875, kHidden, kOwnSize);
  form::Label lblHungry = design::label(128, "lblHungry", kWindow, 6480, 3720, 255, 2175, kHidden, "H u n g r y", kSmall);
  form::Label lblBeep = design::counter(129, "lblBeep", "0");
  form::Label lblTimeNo = design::label(130, "lblTimeNo", kWindow, 960, 6120, 1215, 375, kHidden, "", kOpaque);
  form::Label lblEarth = design::label(131, "lblEarth", kWindow, 120, 6120, 735, 375, kHidden, "Time:", kOpaque);
  // Starts at "60". tmrSecondsLeft, which ticks every 1000, is bound to countDownToHatch.
  form::Label lblSecondsLeftNo = design::label(132, "lblSecondsLeftNo", kWindow, 120, 4440, 495, 375, kHidden, "60", kOpaque);
  form::Label lblTime = design::label(133, "lblTime", kWindow, 720, 4440, 2535, 375, kHidden, "Seconds Left Until      ", kOpaque);
  // Each item names its parent menu, and a & in a caption marks the access key. mnuDaytime and
  // mnuNighttime start disabled, so choose ignores them, shortcuts included, until a handler
  // enables them.
  form::Menu mnuFile = design::menu(134, "mnuFile", "&File", "", "", true);
  form::Menu mnuQuitItem = design::menu(135, "mnuQuitItem", "Quit", "mnuFile", "Ctrl+Q", true);
  form::Menu mnuTime = design::menu(136, "mnuTime", "&Time", "", "", true);
  form::Menu mnuDaytime = design::menu(137, "mnuDaytime", "Daytime", "mnuTime", "Ctrl+D", false);
  form::Menu mnuNighttime = design::menu(138, "mnuNighttime", "NightTime", "mnuTime", "Ctrl+N", false);

  // Run by load(); it stays empty until bindEvents fills it.
  form::Event onLoad;

  // Every control of a kind, in place order.
  std::vector<form::Image*> images;
  std::vector<form::Label*> labels;
  std::vector<form::CommandButton*> buttons;
  std::vector<form::Timer*> timers;
  std::vector<form::Menu*> menus;
  std::vector<form::TextBox*> textBoxes;

  // Each lookup returns nullptr for an unknown name, so callers must check the result before using
  // it.
  form::Image* image(std::string_view name) const;
  form::Label* label(std::string_view name) const;
  form::CommandButton* button(std::string_view name) const;
  form::Timer* timer(std::string_view name) const;
  form::Menu* menu(std::string_view name) const;
  form::TextBox* textBox(std::string_view name) const;

  // Events, one at a time; none is handled once the program has ended.
  void load();
  // A click on a button or a picture: only a shown (and, for a picture, enabled) one takes it.
  void click(std::string_view name);
  // A click at a point of a container, in twips: the topmost shown picture or label takes it.
  void clickAt(Container container, int x, int y);
  // The topmost shown picture or label at a point, or null.
  const form::Placed* controlAt(Container container, int x, int y) const;
  // A menu command, by its shortcut or from its menu: only while the item is enabled.
  void choose(std::string_view menuName);
  // Esc: a click on the cancel button while it is shown.
  void pressCancel();
  // Moves the clock forward to an absolute time. advanceBy adds to clock.now(): with now at 5000
  // and ms at 300, it calls advanceTo(5300).
  void advanceTo(form::Millis until);
  void advanceBy(form::Millis ms) { advanceTo(clock.now() + ms); }
  // Passes a wake time to the clock; ignored after the end.
  void wakeAt(form::Millis at);

  // The end of the program: no event is handled after it.
  void endProgram();
  bool ended() const { return ended_; }
  // Run by endProgram after ended_ is set and the clock halted, at most once.
  form::Event onEnded;

 private:
  // Set only by endProgram and never cleared, so an ended window cannot be restarted.
  bool ended_ = false;
};

}  // namespace app
