#pragma once

#include <QPainter>
#include <array>
#include <vector>

#include "engine/MainRoutines.h"
#include "table/BoardPictures.h"

namespace velmoran {

// What the board shows, place by place: the draw codes drawn on each
// place, in order, since the last one that covered it whole, and whether
// the banner of a won game lies over the grid. The board is painted from
// it wherever it is shown, so no picture of the whole board is kept.
struct BoardLayer {
  std::array<std::array<std::vector<int>, boardRows>, boardColumns> places;
  bool victory = false;

  void draw(int drawCode, int x, int y);
  // The cards whose faces the layer shows, dimmed or not.
  std::vector<int> cards() const;
  // The board as the game has it: every place, the dimming of what cannot
  // be played, and the banner once the game is won.
  static BoardLayer of(const MainRoutines& game);
};

// Draws board places, one draw code at a time, or the whole board, with
// one painter on a picture or the window, which carry the pictures' device
// pixel ratio. Places are given in logical pixels; every picture lands on a
// whole device pixel, copied pixel for pixel. Board pixel (0, 0) lands on
// the painter's logical point `origin`.
class BoardPainter {
 public:
  BoardPainter(QPainter& painter, BoardPictures& pictures, const MainRoutines& game,
               QPoint origin = {});

  // One place: a card, a dimmed card (card + 300), a card back (200), an
  // empty place (0) or the legal-move frame (300). The gap column is never
  // drawn.
  void placeCard(int drawCode, int x, int y);

  // The panel beside the grid with its labels, which no place covers: drawn
  // once for a card size, with its origin at the panel's top left.
  void drawBackdrop();

  // What lies in area (board pixels) of the board: the lines between
  // places, the backdrop, every place's codes in order, the banner.
  void paint(const BoardLayer& layer, const QImage& backdrop, const QRect& area);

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
  bool outsideActiveGrid(int x, int y) const;
  // What the game's board holds, of which the cards are drawn as faces.
  std::vector<int> facesShown() const;

  QPainter& painter_;
  BoardPictures& pictures_;
  const MainRoutines& game_;
  CardSize size_;
  qreal ratio_;
  QPoint origin_;  // in device pixels
};

}  // namespace velmoran
