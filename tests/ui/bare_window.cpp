// A bare Qt 6 window of the game's size with a menu bar: what any window costs, to set the
// game's figures beside.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare");
  window.menuBar()->addMenu("&File");
  window.setFixedSize(449, 419);
  window.show();
  return QApplication::exec();
}
