#pragma once
// The pictures and labels of one container (the window, or the stage): how they are drawn, and
// which pixels changed since they were last drawn.

#include <QPainter>
#include <QRegion>
#include <string>
#include <vector>

#include "app/frmPeblet.h"
#include "ui/picture_cache.h"

namespace ui {

class ContainerScene {
 public:
  // `area` is the container's inner size in pixels, `backColor` the colour it is filled with.
  ContainerScene(const app::frmPeblet& s, form::Container container, const form::Color& backColor,
                 QSize area, PictureCache& pictures);

  // Draws what lies in `dirty` (container pixels): lower places over higher ones.
  void paint(QPainter& painter, const QRect& dirty);

  // The pixels whose look changed since the last call, within the area; empty when nothing
  // visible changed (a label rewritten out of sight, a picture moved by less than a pixel).
  QRegion takeChanges();

 private:
  struct Item {
    const form::Image* image = nullptr;
    const form::Label* label = nullptr;
  };
  // What an item looked like when last drawn.
  struct Seen {
    bool shown = false;
    QRect rect;
    std::string caption;
  };

  Seen look(const Item& item) const;
  void paintLabel(QPainter& painter, const form::Label& label) const;

  const form::Color& backColor_;
  form::Color seenBackColor_;
  QRect area_;
  PictureCache& pictures_;
  std::vector<Item> items_;  // highest place first: the order of drawing
  std::vector<Seen> seen_;
};

}  // namespace ui
