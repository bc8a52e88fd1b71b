#pragma once

#include <QImage>

#include "engine/MainRoutines.h"
#include "table/BoardPainter.h"
#include "table/BoardPictures.h"

namespace velmoran {

class BoardView;

// Where the board is drawn: what the board picture and the window surface
// show, place by place, the backdrop, which of the two drawing goes to, and
// the pictures of the current card size. Neither is kept as a picture of
// the whole board: the window paints what it shows from them. It needs no
// window: with no view attached it only draws, as for the help diagrams.
class BoardCanvas {
 public:
  explicit BoardCanvas(const MainRoutines& game);

  // The view that shows the window surface; it is repainted where drawing
  // lands on the window.
  void setView(BoardView* view);

  // A new card size or device pixel ratio draws the backdrop anew, and the
  // board is drawn by the rebuild that follows. Pictures carry the ratio's
  // device pixels to each logical one.
  void setCardSize(CardSize cards, qreal devicePixelRatio = 1);
  CardSize cardSize() const { return pictures_.cardSize(); }
  qreal devicePixelRatio() const { return pictures_.devicePixelRatio(); }
  BoardPictures& pictures() { return pictures_; }

  // The board picture and the window surface, drawn whole when asked for.
  QImage offscreenPict() const;
  QImage windowSurface() const;
  // Paints area (board pixels) of the window surface, with board pixel
  // (0, 0) at the painter's logical point origin.
  void paintSurface(QPainter& painter, const QRect& area, QPoint origin);

  // One place, drawn into the current target (see BoardPainter).
  void placeCard(int drawCode, int x, int y);
  void setDrawTarget(DrawTarget target) { target_ = target; }
  // What was drawn on the window surface reaches the screen now.
  void updateNow();
  // The whole board drawn anew into the board picture, and shown.
  void rebuildOffscreen();
  // The window shows the board picture as it is now.
  void showBoard();
  // Whether the board picture was drawn since the card size or the ratio
  // changed: nothing but a change of the game calls for a rebuild.
  bool boardUpToDate() const { return rebuilt_; }

  // While a card is carried the board picture keeps its place empty:
  // nothing redraws the board until the card is let go.
  void holdBoard(bool held) { held_ = held; }

 private:
  QImage drawn(const BoardLayer& layer) const;
  const BoardLayer& shown() const { return windowOwn_ ? window_ : board_; }

  const MainRoutines& game_;
  // Faces are drawn when first shown, also by a picture of the board
  // asked for from a const canvas.
  mutable BoardPictures pictures_;
  BoardView* view_ = nullptr;
  QImage backdrop_;  // the panel beside the grid, with its labels
  BoardLayer board_;
  BoardLayer window_;     // the window surface, once drawing has landed on it
  bool windowOwn_ = false;  // else the window shows the board picture
  DrawTarget target_ = DrawTarget::Offscreen;
  bool held_ = false;
  bool rebuilt_ = false;
};

}  // namespace velmoran
