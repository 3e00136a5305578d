#include "ui/main_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

#include "ui/after_first_frame.h"
#include "ui/look.h"
#include "ui/name_box.h"
#include "ui/picture_source.h"
#include "ui/pixels.h"

namespace ui {

namespace {
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Where windowed controls overlap, the one earlier in the table lies on top: raised last.
void stackByPlace(std::vector<std::pair<int, QWidget*>> placed) {
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& entry : placed) entry.second->raise();
}
}  // namespace

MainWindow::MainWindow(app::frmPeblet& s, RealTimeDriver& driver)
    : s_(s), driver_(driver), pictures_(s.images) {
  setWindowTitle(text(s.caption));
  // A fixed single border: no minimise or maximise box, and no resizing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowIcon(ui::windowIcon());

  const QSize client(app::frmPeblet::kClientWidth / form::kTwipsPerPixel,
                     app::frmPeblet::kClientHeight / form::kTwipsPerPixel);
  clientArea_ = new ContainerWidget(s, form::Container::Window, app::frmPeblet::kBackColor,
                                    QRect(QPoint(0, 0), client), QFrame::NoFrame, pictures_,
                                    [this](const auto& click) { handle(click); }, this);
  clientArea_->setFixedSize(client);
  setCentralWidget(clientArea_);
  stage_ = new ContainerWidget(s, form::Container::Stage, s.Picture1.backColor,
                               pixelRect(s.Picture1), QFrame::WinPanel, pictures_,
                               [this](const auto& click) { handle(click); }, clientArea_);
  stage_->setFocusPolicy(Qt::StrongFocus);

  buildMenus();
  buildInput();
  std::vector<std::pair<int, QWidget*>> windowed = {{s.Picture1.place, stage_},
                                                    {s.txtName.place, nameBox_}};
  for (const auto& [b, button] : buttonViews_) windowed.emplace_back(b->place, button);
  stackByPlace(std::move(windowed));
  orderTabs();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  placeOnScreen();

  // The first frame needs only the pictures on screen; once it is drawn, the others are drawn
  // one at a time, whenever nothing else waits, before they are needed.
  renderWhileIdle_.setInterval(0);
  connect(&renderWhileIdle_, &QTimer::timeout, this, [this] {
    if (!pictures_.renderNext()) renderWhileIdle_.stop();
  });
  afterFirstFrame(*clientArea_, [this] { renderWhileIdle_.start(); });

  s.onEnded = [this] { close(); };
  refresh();
  stage_->setFocus();
}

void MainWindow::buildMenus() {
  menuBar()->setNativeMenuBar(false);  // always above the client area, never a global menu
  std::map<std::string, QMenu*> menus;
  for (const form::Menu* item : s_.menus) {
    if (item->parent.empty()) {
      menus[item->name] = menuBar()->addMenu(text(item->caption));
      continue;
    }
    QAction* action = menus.at(item->parent)->addAction(text(item->caption));
    action->setShortcut(QKeySequence(text(item->shortcut)));
    // A disabled action can be chosen neither from the menu nor by its shortcut.
    connect(action, &QAction::triggered, this,
            [this, name = item->name] { handle([&] { s_.choose(name); }); });
    actions_[item->name] = action;
    itemViews_.emplace_back(item, action);
  }
}

void MainWindow::buildInput() {
  for (const form::CommandButton* b : s_.buttons) {
    ContainerWidget* parent = b->container == form::Container::Stage ? stage_ : clientArea_;
    auto* button = new QPushButton(text(b->caption), parent);
    button->setGeometry(pixelRect(*b).translated(parent->origin()));
    button->setFont(gameFont(b->fontSize));
    // Enter presses the button with the focus; there is no default button.
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this,
            [this, name = b->name] { handle([&] { s_.click(name); }); });
    buttons_[b->name] = button;
    buttonViews_.emplace_back(b, button);
  }

  // Counted in whole characters, not in the toolkit's UTF-16 units.
  nameBox_ = new NameBox(s_.txtName.maxLength, clientArea_);
  nameBox_->setGeometry(pixelRect(s_.txtName));
  nameBox_->setFont(gameFont(s_.txtName.fontSize));
  // The classic edit box: white inside a 2-pixel sunken border.
  nameBox_->setStyleSheet("QLineEdit { background: white; border: 2px inset #808080; }");
  connect(nameBox_, &QLineEdit::textChanged, this,
          [this](const QString& typed) { s_.txtName.text = typed.toStdString(); });

  // Esc clicks the cancel button wherever the focus is; the scene decides whether it is shown.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          [this] { handle([this] { s_.pressCancel(); }); });
  // The window menu's Close, also where no window manager offers it.
  connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this), &QShortcut::activated, this,
          [this] { close(); });
}

void MainWindow::orderTabs() {
  QWidget* const order[] = {stage_,           buttons_.at("cmdDone"), buttons_.at("cmdFeed"),
                            buttons_.at("cmdPlay"), buttons_.at("cmdMed"), buttons_.at("cmdCandy"),
                            buttons_.at("cmdClean"), nameBox_, buttons_.at("cmdYes"),
                            buttons_.at("cmdNo")};
  // Qt's Tab passes over hidden widgets, as it should.
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// The client area's top-left corner at its place on the screen; the menu bar lies above it.
void MainWindow::placeOnScreen() {
  const QPoint client(toPixels(app::frmPeblet::kClientLeftOnScreen),
                      toPixels(app::frmPeblet::kClientTopOnScreen));
  const int menuHeight = menuBar()->sizeHint().height();
  setGeometry(QRect(client - QPoint(0, menuHeight), clientArea_->size() + QSize(0, menuHeight)));
}

void MainWindow::refresh() {
  clientArea_->refresh();
  stage_->refresh();
  for (const auto& [b, button] : buttonViews_)
    if (button->isHidden() == b->visible) button->setVisible(b->visible);
  if (nameBox_->isHidden() == s_.txtName.visible) nameBox_->setVisible(s_.txtName.visible);
  for (const auto& [item, action] : itemViews_)
    if (action->isEnabled() != item->enabled) action->setEnabled(item->enabled);
}

void MainWindow::handle(const std::function<void()>& event) { driver_.run(event); }

// The close box, the window menu's Close and Alt+F4: the program ends at once, nothing asked.
void MainWindow::closeEvent(QCloseEvent* event) {
  s_.endProgram();
  event->accept();
}

}  // namespace ui
