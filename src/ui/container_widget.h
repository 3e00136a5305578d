#pragma once
// A container of the window on screen: the client area, or the stage with its sunken frame. It
// paints its pictures and labels and passes a click to the topmost shown one under the pointer.

#include <QFrame>
#include <functional>

#include "app/frmPeblet.h"
#include "ui/container_scene.h"

namespace ui {

class ContainerWidget final : public QFrame {
 public:
  ContainerWidget(app::frmPeblet& s, form::Container container, const form::Color& backColor,
                  QRect geometry, QFrame::Shape frame, PictureCache& pictures,
                  std::function<void(const std::function<void()>&)> handle, QWidget* parent);

  // Redraws what changed in the scene; false when nothing visible did.
  bool refresh();
  // Where the container's own twips start: inside the frame.
  QPoint origin() const { return contentsRect().topLeft(); }
  // The topmost shown picture or label at a point of the widget, or null: what a click there reaches.
  const form::Placed* controlAt(QPoint widgetPoint) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void showPointerFor(const form::Placed* control);

  app::frmPeblet& s_;
  form::Container container_;
  ContainerScene scene_;
  // Hands a click to the window, which brings the clock to the present before it and redraws after.
  std::function<void(const std::function<void()>&)> handle_;
  const form::Placed* pressed_ = nullptr;
};

}  // namespace ui
