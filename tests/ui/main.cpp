// Runs one registered test class, named as the first argument, with Qt Test's own arguments after
// it; with no name, runs them all.

#include <QApplication>
#include <QTest>
#include <cstring>

#include "tests/ui/ui_tests.h"
#include "ui/look.h"

namespace peblet_ui_test {
std::map<std::string, Maker>& testClasses() {
  static std::map<std::string, Maker> classes;
  return classes;
}
}  // namespace peblet_ui_test

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ui::setUpLook();
  auto& classes = peblet_ui_test::testClasses();
  if (argc > 1 && argv[1][0] != '-') {
    const auto found = classes.find(argv[1]);
    if (found == classes.end()) return 2;
    argv[1] = argv[0];
    return QTest::qExec(found->second().get(), argc - 1, argv + 1);
  }
  int failed = 0;
  for (auto& [name, make] : classes) failed += QTest::qExec(make().get(), argc, argv);
  return failed;
}
