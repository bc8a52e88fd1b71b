/*
 * Paints the board by handing the exposed part that overlaps the board rectangle to the canvas and
 * filling the rest black, and passes mouse events on as board-pixel signals. The origin offsets
 * the board inside the widget, so painting and mouse positions both subtract it. DragSprite just
 * stretches its picture over its own rectangle.
 */
#include "table/BoardView.h"

#include <QMouseEvent>
#include <QPainter>

#include "table/BoardCanvas.h"

namespace velmoran {

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
  // Each paint covers every exposed pixel, board or black margin, so Qt need not clear the widget
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

// A resized view is painted whole at the next turn of the event loop:
// painting it now as well would paint and send every resize step twice.
void BoardView::showNow() {
  if (resizedSincePainted_)
    update();
  else
    repaint();
}

void BoardView::paintEvent(QPaintEvent* event) {
  resizedSincePainted_ = false;
  QPainter painter(this);
  const QRect exposed = event->rect();
  QRect board;
  // A zero card width means no size yet: the board stays empty and everything exposed goes black.
  if (canvas_ != nullptr && canvas_->cardSize().width > 0) {
    const CardSize cards = canvas_->cardSize();
    board = QRect(origin_, QSize(cards.boardWidth(), cards.boardHeight()));
    const QRect shown = exposed & board;
    if (!shown.isEmpty()) canvas_->paintSurface(painter, shown.translated(-origin_), origin_);
  }
  for (const QRect& margin : QRegion(exposed).subtracted(board))
    painter.fillRect(margin, Qt::black);
}

QPoint BoardView::toBoard(const QMouseEvent* event) const {
  // With origin (40, 10), a press at (100, 50) gives board pixel (60, 40); points off the board
  // come out negative or past its edge.
  return event->position().toPoint() - origin_;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  emit pressed(toBoard(event), event->button(), event->modifiers());
}

void BoardView::mouseMoveEvent(QMouseEvent* event) { emit moved(toBoard(event)); }

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  emit released(toBoard(event), event->button());
}

void BoardView::resizeEvent(QResizeEvent*) {
  resizedSincePainted_ = true;
  emit resized();
}

DragSprite::DragSprite(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
}

void DragSprite::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The picture is scaled to fill the widget's rectangle.
  painter.drawImage(QRectF(rect()), picture_, QRectF(picture_.rect()));
}

}  // namespace velmoran
