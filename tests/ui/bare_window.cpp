// A bare Qt 6 window with a menu bar and the game's client size and place: what any window
// costs, to set the game's figures beside.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare");
  window.menuBar()->addMenu("&File");
  const int menuHeight = window.menuBar()->sizeHint().height();
  window.setGeometry(116, 130 - menuHeight, 449, 400 + menuHeight);
  window.show();
  return QApplication::exec();
}
