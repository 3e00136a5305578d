#pragma once
// Each test class of the window registers itself; ctest runs them one class at a time.

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace peblet_ui_test {

using Maker = std::function<std::unique_ptr<QObject>()>;
std::map<std::string, Maker>& testClasses();

template <typename T>
bool registerTests(const char* name) {
  testClasses()[name] = [] { return std::make_unique<T>(); };
  return true;
}

}  // namespace peblet_ui_test

#define PEBLET_UI_TESTS(Class) \
  [[maybe_unused]] static const bool registered##Class = peblet_ui_test::registerTests<Class>(#Class)
