// Menus and shortcuts, keys and focus, the name box and clicks on the stage's pictures.

#include <QMenu>
#include <QMenuBar>

#include "tests/ui/shown_game.h"
#include "tests/ui/ui_tests.h"

using peblet_ui_test::countClicks;
using peblet_ui_test::ShownGame;

namespace {
// Sends the key to whichever widget holds the focus, so each shortcut test shows the window
// reacting from that control; the combination is split because keyClick takes the key and its
// modifiers apart.
void press(QKeyCombination key) {
  QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

// The text colour of each item in the opened "&Time" menu, read from its darkest ink (the
// smoothed edges of grey letters come out a little darker than the grey itself).
QStringList timeItemsInk(ShownGame& g) {
  // Opened by the mouse, so no item is highlighted.
  QMenuBar* bar = g.window.menuBar();
  // The second menu-bar action is "&Time", the order checked in
  // itemsShowTheirShortcutsAndStartAsDesigned; it is clicked at the centre of its geometry.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[1]).center());
  // If no popup appears before qWaitFor gives up, an empty list comes back, so the caller's
  // QCOMPARE fails instead of the cast below working on a null pointer.
  if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) return {};
  auto* menu = static_cast<QMenu*>(QApplication::activePopupWidget());
  // One grab of the open menu serves both items.
  const QImage shot = menu->grab().toImage();
  QStringList inks;
  for (const char* item : {"mnuDaytime", "mnuNighttime"}) {
    // Starts at white (255) and can only fall, so it ends as the lowest grey value anywhere in the
    // item's rectangle, text and edges included.
    int darkest = 255;
    const QRect rect = menu->actionGeometry(g.window.action(item));
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    // Below 48 counts as black, 96 to 160 as grey; any other value is returned as its number so a
    // failing compare shows it, e.g. a darkest of 128 gives "grey" and 70 gives "70".
    inks << (darkest < 48 ? "black" : darkest >= 96 && darkest <= 160 ? "grey" : QString::number(darkest));
  }
  // The menu is closed, and the wait lasts until no popup is left, so the next call or check
  // starts with no menu open; a popup that stays also yields an empty list.
  QTest::keyClick(menu, Qt::Key_Escape);
  if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; })) return {};
  return inks;
}
}  // namespace

class MenusAndShortcuts : public QObject {
  Q_OBJECT
 private slots:
  // At start only Quit is enabled; both Time items wait for the scene to enable them.
  void itemsShowTheirShortcutsAndStartAsDesigned() {
    ShownGame g;
    QCOMPARE(g.window.menuBar()->actions().size(), 2);
    QCOMPARE(g.window.menuBar()->actions()[0]->text(), QString("&File"));
    QCOMPARE(g.window.menuBar()->actions()[1]->text(), QString("&Time"));
    QCOMPARE(g.window.action("mnuQuitItem")->shortcut(), QKeySequence("Ctrl+Q"));
    QCOMPARE(g.window.action("mnuDaytime")->shortcut(), QKeySequence("Ctrl+D"));
    QCOMPARE(g.window.action("mnuNighttime")->shortcut(), QKeySequence("Ctrl+N"));
    QVERIFY(g.window.action("mnuQuitItem")->isEnabled());
    QVERIFY(!g.window.action("mnuDaytime")->isEnabled());
    QVERIFY(!g.window.action("mnuNighttime")->isEnabled());
  }

  // Ctrl+D and Ctrl+N act only while the scene enables their items, wherever the focus is.
  void shortcutsFollowTheEnabledState() {
    ShownGame g;
    // Each handler's calls are counted and read through the returned pointer after the presses.
    const int* days = countClicks(g.game.s.mnuDaytime.onClick);
    const int* nights = countClicks(g.game.s.mnuNighttime.onClick);
    press(Qt::CTRL | Qt::Key_D);
    press(Qt::CTRL | Qt::Key_N);
    // While both items are disabled, neither key combination reaches its handler.
    QCOMPARE(*days + *nights, 0);

    g.change([](app::frmPeblet& s) { s.mnuDaytime.enabled = s.mnuNighttime.enabled = true; });
    QVERIFY(g.window.action("mnuDaytime")->isEnabled());
    press(Qt::CTRL | Qt::Key_D);
    // The same shortcuts are pressed with the focus in the text box, which still must not swallow
    // them.
    g.window.nameBox()->setFocus();
    press(Qt::CTRL | Qt::Key_N);
    press(Qt::CTRL | Qt::Key_D);
    // One Daytime from the stage's focus and one from the name box.
    QCOMPARE(*days, 2);
    QCOMPARE(*nights, 1);

    // Disabling one item leaves the other working; the Nighttime count stays at 1.
    g.change([](app::frmPeblet& s) { s.mnuNighttime.enabled = false; });
    QVERIFY(!g.window.action("mnuNighttime")->isEnabled());
    press(Qt::CTRL | Qt::Key_N);
    QCOMPARE(*nights, 1);
  }

  // A disabled item is greyed: before the hatch both, after an ill pet's "NightTime" that one.
  void disabledItemsAreDrawnGrey() {
    ShownGame g;
    QCOMPARE(timeItemsInk(g), QStringList({"grey", "grey"}));

    g.game.type("Bob");
    g.game.click("cmdDone");
    g.game.advanceBy(peblet_test::seconds(61));  // the hatch
    // The game was driven directly here, not through g.change, so refresh brings the window's menu
    // items up to date before the next grab.
    g.window.refresh();
    QCOMPARE(timeItemsInk(g), QStringList({"black", "black"}));

    // A shown skull marks an ill pet; choosing Nighttime then disables that item in the scene
    // itself, checked before the window is read.
    g.change([](app::frmPeblet& s) { s.imgSkull.visible = true; });
    g.window.action("mnuNighttime")->trigger();
    QVERIFY(!g.game->mnuNighttime.enabled);
    QCOMPARE(timeItemsInk(g), QStringList({"black", "grey"}));
  }

  void altOpensTheMenus() {
    ShownGame g;
    // Alt+T opens the menu whose mnemonic is T; QTRY_VERIFY polls because the popup need not be
    // open when keyClick returns.
    press(Qt::ALT | Qt::Key_T);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(static_cast<QMenu*>(QApplication::activePopupWidget())->title(), QString("&Time"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    press(Qt::ALT | Qt::Key_F);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(static_cast<QMenu*>(QApplication::activePopupWidget())->title(), QString("&File"));
    // This last Escape closes "&File" so no popup outlives the test.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  }

  // Quit, Ctrl+Q, the close box and Alt+F4 end the program at once.
  void everyWayOutEndsTheProgram_data() {
    // The row's number selects one case of the switch below.
    QTest::addColumn<int>("way");
    QTest::newRow("Quit") << 0;
    QTest::newRow("Ctrl+Q") << 1;
    QTest::newRow("close box") << 2;
    QTest::newRow("Alt+F4") << 3;
  }
  void everyWayOutEndsTheProgram() {
    QFETCH(int, way);
    ShownGame g;
    // A running timer makes the check at the end meaningful: ending must stop even a timer that
    // was due.
    g.game.s.tmrAlien.start();
    switch (way) {
      case 0: g.window.action("mnuQuitItem")->trigger(); break;
      case 1: press(Qt::CTRL | Qt::Key_Q); break;
      case 2: g.window.close(); break;
      case 3: press(Qt::ALT | Qt::Key_F4); break;
    }
    QVERIFY(g.game.s.ended());
    QVERIFY(!g.window.isVisible());
    QVERIFY(!g.game.s.clock.nextDue());  // no timer ticks again
  }
};

class KeysAndFocus : public QObject {
  Q_OBJECT
 private slots:
  void focusStartsOnTheStageAndTypingReachesNothing() {
    ShownGame g;
    // The stage has the focus at start, and typed letters there change neither the name box nor
    // the scene's txtName.
    QCOMPARE(QApplication::focusWidget(), g.window.stage());
    QTest::keyClicks(QApplication::focusWidget(), "Bob");
    QCOMPARE(g.window.nameBox()->text(), QString());
    QCOMPARE(g.game.s.txtName.text, "");
  }

  void tabPassesAmongTheShownInTheirOrder() {
    ShownGame g;
    // At start: the stage, "Start Game", the name box.
    QList<QWidget*> expected{g.window.button("cmdDone"), g.window.nameBox(), g.window.stage()};
    for (QWidget* next : expected) {
      press(QKeyCombination(Qt::Key_Tab));
      QCOMPARE(QApplication::focusWidget(), next);
    }
    // Showing every button puts them in the chain; the name box sits between cmdClean and cmdYes,
    // and the stage closes the cycle.
    g.change([](app::frmPeblet& s) { for (auto* b : s.buttons) b->visible = true; });
    expected = {g.window.button("cmdDone"), g.window.button("cmdFeed"), g.window.button("cmdPlay"),
                g.window.button("cmdMed"),  g.window.button("cmdCandy"), g.window.button("cmdClean"),
                g.window.nameBox(),         g.window.button("cmdYes"), g.window.button("cmdNo"),
                g.window.stage()};
    for (QWidget* next : expected) {
      press(QKeyCombination(Qt::Key_Tab));
      QCOMPARE(QApplication::focusWidget(), next);
    }
    // The cycle left the focus on the stage, so one step back lands on cmdNo, the last control
    // before it.
    press(Qt::SHIFT | Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), g.window.button("cmdNo"));
  }

  // The open point: Esc acts only while "Play Game" is shown, as every hidden control takes no input.
  void escClicksPlayGameOnlyWhileShown() {
    ShownGame g;
    const int* plays = countClicks(g.game.s.cmdPlay.onClick);
    // With "Play Game" hidden, Esc reaches no handler.
    press(QKeyCombination(Qt::Key_Escape));
    QCOMPARE(*plays, 0);
    g.change([](app::frmPeblet& s) { s.cmdPlay.visible = true; });
    // Esc works from the stage, the name box and a button alike: three presses, three clicks.
    press(QKeyCombination(Qt::Key_Escape));
    g.window.nameBox()->setFocus();
    press(QKeyCombination(Qt::Key_Escape));
    g.window.button("cmdDone")->setFocus();
    press(QKeyCombination(Qt::Key_Escape));
    QCOMPARE(*plays, 3);
    g.change([](app::frmPeblet& s) { s.cmdPlay.visible = false; });
    press(QKeyCombination(Qt::Key_Escape));
    QCOMPARE(*plays, 3);
  }

  // No default button: Enter and Space press the button with the focus and nothing else.
  void enterAndSpacePressOnlyTheFocusedButton() {
    ShownGame g;
    const int* starts = countClicks(g.game.s.cmdDone.onClick);
    g.change([](app::frmPeblet& s) { s.cmdPlay.visible = true; });
    const int* plays = countClicks(g.game.s.cmdPlay.onClick);
    // The focus is on the stage, so neither Return nor Space presses any button.
    press(QKeyCombination(Qt::Key_Return));
    press(QKeyCombination(Qt::Key_Space));
    g.window.nameBox()->setFocus();
    press(QKeyCombination(Qt::Key_Return));
    press(QKeyCombination(Qt::Key_Enter));
    QCOMPARE(*starts + *plays, 0);
    g.window.button("cmdDone")->setFocus();
    // With cmdDone focused, Return, Space and Enter each press it once.
    press(QKeyCombination(Qt::Key_Return));
    press(QKeyCombination(Qt::Key_Space));
    press(QKeyCombination(Qt::Key_Enter));
    QCOMPARE(*starts, 3);
    QCOMPARE(*plays, 0);
  }

  void nameBoxRefusesTheTenthCharacter() {
    ShownGame g;
    g.window.nameBox()->setFocus();
    // Ten letters are typed; the limit of nine drops the last.
    QTest::keyClicks(g.window.nameBox(), "Abcdefghij");
    QCOMPARE(g.window.nameBox()->text(), QString("Abcdefghi"));
    QCOMPARE(g.game.s.txtName.text, "Abcdefghi");
    // Backspace leaves eight letters, making room for exactly one more.
    press(QKeyCombination(Qt::Key_Backspace));
    for (const QString& typed : {QString(u'\u00e9'), QString(u'\u00e8')}) {
      // The accented letters arrive as text-only key events with no key code, the way composed
      // input comes in.
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
      QApplication::sendEvent(g.window.nameBox(), &key);
    }
    // Characters, not bytes: the accented ninth fits and the tenth is refused.
    QCOMPARE(g.game.s.txtName.text, std::string("Abcdefgh\xc3\xa9"));
  }

  void hiddenButtonsTakeNoClick() {
    ShownGame g;
    const int* feeds = countClicks(g.game.s.cmdFeed.onClick);
    // The click lands where the hidden button would be, in client-area coordinates, and reaches no
    // handler.
    QTest::mouseClick(g.window.clientArea(), Qt::LeftButton, {}, g.inside(g.game.s.cmdFeed, {5, 5}));
    QCOMPARE(*feeds, 0);
    g.change([](app::frmPeblet& s) { s.cmdFeed.visible = true; });
    QTest::mouseClick(g.window.button("cmdFeed"), Qt::LeftButton);
    QCOMPARE(*feeds, 1);
  }
};

class StageClicks : public QObject {
  Q_OBJECT
 private slots:
  // The topmost shown picture or label under the pointer takes the click; only cards handle it.
  void clickGoesToTheTopmostShownControl_data() {
    // valueShown shows the value label; onValue clicks inside it instead of on the card beside it.
    QTest::addColumn<bool>("valueShown");
    QTest::addColumn<bool>("onValue");
    QTest::addColumn<int>("cardClicks");
    QTest::newRow("card alone") << false << true << 1;
    QTest::newRow("value label over the card") << true << true << 0;
    QTest::newRow("card beside the value label") << true << false << 1;
  }
  void clickGoesToTheTopmostShownControl() {
    QFETCH(bool, valueShown);
    QFETCH(bool, onValue);
    QFETCH(int, cardClicks);
    ShownGame g;
    const int* clicks = countClicks(g.game.s.imgCard1.onClick);
    g.change([&](app::frmPeblet& s) {
      s.imgCard1.visible = true;
      s.lblCard1No.visible = valueShown;
    });
    // lblCard1No (720, 1320) lies on imgCard1 (240, 900).
    const QPoint at = onValue ? g.inside(g.game.s.lblCard1No, {5, 5}) : g.inside(g.game.s.imgCard1, {5, 5});
    // The point from g.inside is in the stage's own coordinates, which is where the click is sent.
    QTest::mouseClick(g.window.stage(), Qt::LeftButton, {}, at);
    QCOMPARE(*clicks, cardClicks);
  }

  void pointerOverAShownCardIsTheQuestionArrow() {
    ShownGame g;
    // This point on imgCard2 lies inside the stage whether or not the card is shown.
    const QPoint onCard = g.inside(g.game.s.imgCard2, {10, 10});
    QTest::mouseMove(g.window.stage(), onCard);
    QCOMPARE(g.window.stage()->cursor().shape(), Qt::ArrowCursor);
    g.change([](app::frmPeblet& s) { s.imgCard2.visible = true; });
    // The pointer moves one pixel on, so a new move event reaches the stage after the card is
    // shown.
    QTest::mouseMove(g.window.stage(), onCard + QPoint(1, 0));
    QCOMPARE(g.window.stage()->cursor().shape(), Qt::WhatsThisCursor);
    // Near the stage's top-left corner no card lies, so the arrow returns.
    QTest::mouseMove(g.window.stage(), QPoint(5, 5));
    QCOMPARE(g.window.stage()->cursor().shape(), Qt::ArrowCursor);
  }

  void clickOnTheStageFocusesIt() {
    ShownGame g;
    g.window.nameBox()->setFocus();
    // A click on an empty point of the stage takes the focus away from the name box.
    QTest::mouseClick(g.window.stage(), Qt::LeftButton, {}, QPoint(100, 50));
    QCOMPARE(QApplication::focusWidget(), g.window.stage());
  }
};

// Each test class is registered on its own with the UI test runner.
PEBLET_UI_TESTS(MenusAndShortcuts);
PEBLET_UI_TESTS(KeysAndFocus);
PEBLET_UI_TESTS(StageClicks);
#include "input_test.moc"
