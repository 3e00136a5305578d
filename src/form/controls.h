#pragma once
// The control kinds of the window: plain data, positions and sizes in exact twips.

#include <cstdint>
#include <functional>
#include <string>

namespace form {

// Twips per pixel at the usual 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

using Event = std::function<void()>;

enum class Container { Window, Stage };
enum class Pointer { Default, ArrowQuestion };
enum class Alignment { Left, Centre };

struct Color {
  std::uint32_t rgb = 0;  // 0xRRGGBB
  friend bool operator==(Color, Color) = default;
};
inline constexpr Color kButtonFace{0xC0C0C0};
inline constexpr Color kWhite{0xFFFFFF};
inline constexpr Color kBlack{0x000000};

// What every control of a container has: its place in the window's table and its rectangle.
struct Placed {
  std::string name;
  int place = 0;
  Container container = Container::Window;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool visible = false;

  // Whether a point of its container, in twips, lies on the control.
  bool contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

struct Image : Placed {
  bool enabled = true;  // decides only whether the picture takes clicks
  bool stretch = false;
  Pointer pointer = Pointer::Default;
  Event onClick;
};

struct Label : Placed {
  std::string caption;
  double fontSize = 14.25;
  bool opaque = false;
  Color backColor = kButtonFace;
  Alignment alignment = Alignment::Left;
  bool counter = false;  // a number kept as text, never shown, in the default font
};

struct CommandButton : Placed {
  std::string caption;
  double fontSize = 14.25;
  bool cancel = false;
  Event onClick;
};

struct TextBox : Placed {
  std::string text;  // UTF-8, exactly as typed
  double fontSize = 14.25;
  int maxLength = 0;  // in characters; 0 means no limit

  // Types the characters one by one, refusing those beyond the maximum length.
  void type(std::string_view typed);
  int length() const;
};

struct PictureBox : Placed {
  Color backColor = kWhite;
};

struct Menu {
  std::string name;
  int place = 0;
  std::string caption;
  std::string parent;    // empty for a menu of the menu bar
  std::string shortcut;  // such as "Ctrl+Q"; empty for none
  bool enabled = true;
  Event onClick;
};

// Counts the characters of UTF-8 text.
int characterCount(std::string_view text);

}  // namespace form
