#include "table/BoardCanvas.h"

#include "table/BoardPainter.h"
#include "table/BoardView.h"
#include "table/LargeImage.h"

namespace velmoran {

BoardCanvas::BoardCanvas(const MainRoutines& game) : game_(game) {}

void BoardCanvas::setView(BoardView* view) {
  view_ = view;
  view_->setCanvas(this);
}

// A live resize passes many window sizes with the same cards: the backdrop
// is drawn anew only when the card size or the ratio changes. It has memory
// of its own, given back as soon as another replaces it.
void BoardCanvas::setCardSize(CardSize cards, qreal devicePixelRatio) {
  if (cards != cardSize() || devicePixelRatio != this->devicePixelRatio() || backdrop_.isNull()) {
    pictures_.setCardSize(cards, devicePixelRatio);
    const QSizeF panel(cards.tapestryWidth(), cards.boardHeight());
    backdrop_ = QImage();
    backdrop_ = largeImage((panel * devicePixelRatio).toSize(), QImage::Format_RGB32);
    backdrop_.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&backdrop_);
    BoardPainter(painter, pictures_, game_, QPoint(-cards.tapestryLeft(), 0)).drawBackdrop();
    rebuilt_ = false;  // the rebuild that follows draws the board
  }
  windowOwn_ = false;
  target_ = DrawTarget::Offscreen;
}

QImage BoardCanvas::drawn(const BoardLayer& layer) const {
  const CardSize cards = cardSize();
  const QSize board(cards.boardWidth(), cards.boardHeight());
  QImage picture((QSizeF(board) * devicePixelRatio()).toSize(), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(devicePixelRatio());
  QPainter painter(&picture);
  BoardPainter(painter, pictures_, game_).paint(layer, backdrop_, QRect(QPoint(0, 0), board));
  return picture;
}

QImage BoardCanvas::offscreenPict() const { return drawn(board_); }

QImage BoardCanvas::windowSurface() const { return drawn(shown()); }

void BoardCanvas::paintSurface(QPainter& painter, const QRect& area, QPoint origin) {
  BoardPainter(painter, pictures_, game_, origin).paint(shown(), backdrop_, area);
}

// Drawing on the window lasts until the board is shown again. Drawing into
// the board picture shows on the window too, as the window shows the board
// picture wherever no animation has drawn over it.
void BoardCanvas::placeCard(int drawCode, int x, int y) {
  if (x == gapColumn) return;
  const CardSize cards = cardSize();
  const QRect place(BoardPainter::placeOrigin(cards, x, y), QSize(cards.width, cards.height));
  if (target_ == DrawTarget::Window) {
    if (!windowOwn_) window_ = board_;
    windowOwn_ = true;
    window_.draw(drawCode, x, y);
    // An animation pauses after its draws: each must be seen before that.
    if (view_) view_->repaintBoard(place);
    return;
  }
  board_.draw(drawCode, x, y);
  if (windowOwn_) window_.draw(drawCode, x, y);
  // Shown at the next turn of the event loop, such as the wait for a sound:
  // a card put back after a refused drop is seen in its place at once.
  if (view_) view_->updateBoard(place);
}

void BoardCanvas::updateNow() {
  if (view_) view_->showNow();
}

void BoardCanvas::rebuildOffscreen() {
  if (held_) return;
  target_ = DrawTarget::Offscreen;
  board_ = BoardLayer::of(game_);
  // What the board shows is drawn now, the faces on a few threads at once,
  // not one by one as the window paints them.
  pictures_.drawFaces(board_.cards());
  if (board_.victory) pictures_.victoryPict();
  rebuilt_ = true;
  showBoard();
}

void BoardCanvas::showBoard() {
  windowOwn_ = false;
  updateNow();
}

}  // namespace velmoran
