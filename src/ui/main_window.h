#pragma once
// The game's one window: menus and shortcuts, the client area with the stage, the buttons and
// the name box as real widgets over them. After every event it handles it redraws only what
// changed in the scene.

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/frmPeblet.h"
#include "ui/container_widget.h"
#include "ui/picture_cache.h"
#include "ui/real_time_driver.h"

namespace ui {

class MainWindow final : public QMainWindow {
 public:
  // Every click, key and menu choice runs through `driver`, which redraws the window after it.
  MainWindow(app::frmPeblet& s, RealTimeDriver& driver);

  // Brings the widgets in line with the scene; nothing is redrawn when nothing visible changed.
  void refresh();

  ContainerWidget* clientArea() const { return clientArea_; }
  ContainerWidget* stage() const { return stage_; }
  QPushButton* button(const std::string& name) const { return buttons_.at(name); }
  QLineEdit* nameBox() const { return nameBox_; }
  QAction* action(const std::string& menuName) const { return actions_.at(menuName); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void handle(const std::function<void()>& event);
  void buildMenus();
  void buildInput();
  void orderTabs();
  void placeOnScreen();

  app::frmPeblet& s_;
  RealTimeDriver& driver_;
  PictureCache pictures_;
  QTimer renderWhileIdle_;
  ContainerWidget* clientArea_ = nullptr;
  ContainerWidget* stage_ = nullptr;
  std::map<std::string, QPushButton*> buttons_;
  QLineEdit* nameBox_ = nullptr;
  std::map<std::string, QAction*> actions_;
  // What refresh() brings in line after every tick, without looking names up.
  std::vector<std::pair<const form::CommandButton*, QPushButton*>> buttonViews_;
  std::vector<std::pair<const form::Menu*, QAction*>> itemViews_;
};

}  // namespace ui
