#pragma once

#include <QPainter>
#include <vector>

#include "engine/MainRoutines.h"
#include "table/BoardPictures.h"

namespace velmoran {

// Draws board places, one draw code at a time, or the whole board, with
// one painter on the board picture or the window surface, which carry the
// pictures' device pixel ratio. Places are given in logical pixels; every
// picture lands on a whole device pixel, copied pixel for pixel.
class BoardPainter {
 public:
  BoardPainter(QPainter& painter, BoardPictures& pictures, const MainRoutines& game);

  // One place: a card, a dimmed card (card + 300), a card back (200), an
  // empty place (0) or the legal-move frame (300). The gap column is never
  // drawn.
  void placeCard(int drawCode, int x, int y);

  // The panel beside the grid with its labels, which no place covers:
  // drawn once on a new board picture.
  void drawBackdrop();

  // The whole board but the backdrop: the lines between places, every
  // place, the dimming of what cannot be played, and the banner once the
  // game is won.
  void drawBoard();

  // Where place (x, y) starts: the one-pixel line before it is not part of it.
  static QPoint placeOrigin(CardSize size, int x, int y);

 private:
  QPoint devicePixel(QPoint logical) const;
  QRect cardArea(QPoint origin) const;
  void put(QPoint origin, const QImage& picture);
  void placeCardBack(QPoint origin);
  void placeEmpty(QPoint origin, int x, int y);
  void drawFace(int card, QPoint origin);
  void drawDimmedFace(int card, QPoint origin);
  void dimUnplayables();
  bool outsideActiveGrid(int x, int y) const;
  // What the board holds, of which the cards are drawn as faces.
  std::vector<int> facesShown() const;

  QPainter& painter_;
  BoardPictures& pictures_;
  const MainRoutines& game_;
  CardSize size_;
  qreal ratio_;
};

}  // namespace velmoran
