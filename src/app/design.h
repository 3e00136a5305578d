/*
 * Gives the window's rows named flags, label style presets and one maker per control kind. A row
 * passes place, name, container, bounds and visibility in one fixed order. The maker copies them
 * onto a fresh form control and returns it by value. Fields a maker leaves unset keep that control
 * type's own defaults.
 */
#pragma once
// Small makers for the window's control table, so each row stays one line.

#include <cstdint>
#include <string>

#include "form/controls.h"

namespace app::design {

using form::Alignment;
using form::Color;
using form::Container;
using form::Pointer;

inline constexpr Container kWindow = Container::Window;
inline constexpr Container kStage = Container::Stage;
// Named booleans so a row reads kShown or kRunning instead of a bare true: kShown/kHidden feed
// visible, kRunning/kStopped a Timer's last argument, kStretched/kOwnSize an image's stretch.
inline constexpr bool kShown = true;
inline constexpr bool kHidden = false;
inline constexpr bool kRunning = true;
inline constexpr bool kStopped = false;
inline constexpr bool kStretched = true;
inline constexpr bool kOwnSize = false;

// Label styling in one value. The defaults give a transparent, left-aligned, 14.25-point label on
// button-face colour, and each preset below overrides only the fields it names.
struct Look {
  double fontSize = 14.25;
  bool opaque = false;
  Color backColor = form::kButtonFace;
  Alignment alignment = Alignment::Left;
};
inline constexpr Look kTransparent{};
inline constexpr Look kOpaque{.opaque = true};
inline constexpr Look kSmall{.fontSize = 12};
inline constexpr Look kOpaqueWhite{.opaque = true, .backColor = form::kWhite};
inline constexpr Look kCentred{.alignment = Alignment::Centre};
// Card-value style: opaque, centred, with the given size and colour. For example, kCardValue(24,
// 0x00FF00) gives fontSize 24, opaque true, backColor Color{0x00FF00} and centre alignment.
inline constexpr Look kCardValue(double fontSize, std::uint32_t rgb) {
  return {.fontSize = fontSize, .opaque = true, .backColor = Color{rgb}, .alignment = Alignment::Centre};
}
// Passed as a button's cancel flag, which frmPeblet::pressCancel looks for; in this window only
// cmdPlay passes it.
inline constexpr bool kCancel = true;
inline constexpr Pointer kQuestion = Pointer::ArrowQuestion;

// The pointer defaults to Pointer::Default; only the three cards pass kQuestion. Fields such as
// enabled are not set here and keep form::Image's defaults.
inline form::Image image(int place, std::string name, Container in, int left, int top, int width,
                         int height, bool shown, bool stretch, Pointer pointer = Pointer::Default) {
  form::Image c;
  c.name = std::move(name), c.place = place, c.container = in;
  c.left = left, c.top = top, c.width = width, c.height = height, c.visible = shown;
  c.stretch = stretch, c.pointer = pointer;
  return c;
}

// Copies all four Look fields onto the label, so a row picks its whole style by naming one preset.
inline form::Label label(int place, std::string name, Container in, int left, int top, int width,
                         int height, bool shown, std::string caption, Look look) {
  form::Label c;
  c.name = std::move(name), c.place = place, c.container = in;
  c.left = left, c.top = top, c.width = width, c.height = height, c.visible = shown;
  c.caption = std::move(caption), c.fontSize = look.fontSize, c.opaque = look.opaque;
  c.backColor = look.backColor, c.alignment = look.alignment;
  return c;
}

// A number kept as text in a label that is never shown; its place and size do not matter.
inline form::Label counter(int place, std::string name, std::string caption) {
  form::Label c;
  // counter = true is what makes frmPeblet::controlAt skip this label, so it never takes a click
  // however its default bounds fall.
  c.name = std::move(name), c.place = place, c.caption = std::move(caption), c.counter = true;
  return c;
}

inline form::CommandButton button(int place, std::string name, Container in, int left, int top,
                                  int width, int height, bool shown, std::string caption,
                                  bool cancel = false) {
  form::CommandButton c;
  c.name = std::move(name), c.place = place, c.container = in;
  c.left = left, c.top = top, c.width = width, c.height = height, c.visible = shown;
  c.caption = std::move(caption), c.cancel = cancel;
  return c;
}

// No container or visibility argument: the box is always made visible and its container is left to
// form::TextBox's default.
inline form::TextBox textBox(int place, std::string name, int left, int top, int width, int height,
                             int maxLength) {
  form::TextBox c;
  c.name = std::move(name), c.place = place;
  c.left = left, c.top = top, c.width = width, c.height = height, c.visible = true;
  c.maxLength = maxLength;
  return c;
}

inline form::PictureBox pictureBox(int place, std::string name, int left, int top, int width,
                                   int height, Color back) {
  form::PictureBox c;
  c.name = std::move(name), c.place = place;
  c.left = left, c.top = top, c.width = width, c.height = height, c.visible = true;
  c.backColor = back;
  return c;
}

// parent holds the owning menu's name, or "" for a top-level menu. frmPeblet::choose looks the
// parent up by that name and refuses the item while that menu is disabled.
inline form::Menu menu(int place, std::string name, std::string caption, std::string parent,
                       std::string shortcut, bool enabled) {
  form::Menu c;
  c.name = std::move(name), c.place = place, c.caption = std::move(caption);
  c.parent = std::move(parent), c.shortcut = std::move(shortcut), c.enabled = enabled;
  return c;
}

}  // namespace app::design
