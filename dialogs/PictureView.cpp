#include "dialogs/PictureView.h"

#include <QPainter>

namespace velmoran {

PictureView::PictureView(QWidget* parent, Qt::Alignment alignment)
    : QWidget(parent), alignment_(alignment) {
  setFocusPolicy(Qt::NoFocus);
}

void PictureView::setSource(Source source) {
  source_ = std::move(source);
  redraw();
}

void PictureView::redraw() {
  drawnFor_ = 0;
  update();
}

QImage PictureView::picture() {
  const qreal ratio = devicePixelRatioF();
  if (drawnFor_ != ratio) {
    drawn_ = source_ ? source_(ratio) : QImage();
    drawnFor_ = ratio;
  }
  return drawn_;
}

// A centred picture's left edge is truncated toward zero, so one wider than
// the view is cut evenly at both sides.
void PictureView::paintEvent(QPaintEvent*) {
  const QImage shown = picture();
  if (shown.isNull()) return;
  const qreal width = shown.deviceIndependentSize().width();
  const int left =
      alignment_ & Qt::AlignHCenter ? static_cast<int>((this->width() - width) / 2.0) : 0;
  QPainter(this).drawImage(QPoint(left, 0), shown);
}

}  // namespace velmoran
