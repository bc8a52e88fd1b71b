#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace velmoran {

// Shows a picture at its logical size, at the top of the view and at its
// left or centred across it (a picture wider than the view is cut). The
// picture is drawn for the device pixel ratio of the screen the window is
// on, and drawn anew when that ratio changes, so it is always at the
// screen's own pixels.
class PictureView : public QWidget {
 public:
  // Draws the picture for a device pixel ratio; an empty picture shows
  // nothing.
  using Source = std::function<QImage(qreal devicePixelRatio)>;

  explicit PictureView(QWidget* parent = nullptr, Qt::Alignment alignment = Qt::AlignLeft);

  void setSource(Source source);
  // The source draws something else now: the picture is drawn again.
  void redraw();
  // The picture as drawn for the view's screen now.
  QImage picture();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Source source_;
  Qt::Alignment alignment_;
  QImage drawn_;
  qreal drawnFor_ = 0;  // the ratio drawn_ was drawn for; 0 when it is stale
};

}  // namespace velmoran
