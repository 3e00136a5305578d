#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Peblet");
  window.setFixedSize(449, 400);
  window.show();
  return application.exec();
}
