#pragma once

#include <QImage>
#include <QPoint>
#include <array>
#include <vector>

#include "table/CardSize.h"

namespace velmoran {

// The pictures the board is drawn with at one card size, for the device
// pixel ratio of the screen it is shown on: each drawn the first time the
// board shows it and kept until the size or the ratio changes, but the
// backdrop, which the board picture keeps. A picture
// carries the ratio's device pixels to each of its logical ones, so that
// it is drawn at the screen's own pixels; sizes and positions here are in
// the board's logical pixels.
class BoardPictures {
 public:
  // Lets go of every picture drawn for another size or ratio.
  void setCardSize(CardSize size, qreal devicePixelRatio = 1);
  CardSize cardSize() const { return size_; }
  qreal devicePixelRatio() const { return ratio_; }
  // A card's picture in device pixels, the same for every card.
  QSize cardPixels() const;

  // Card faces (1..52) and backs are opaque cards on black; only the back
  // last asked for is kept.
  const QImage& face(int card);
  // The faces of these cards not drawn yet, drawn on a few threads at once,
  // all finished before it returns: a new size needs a board's worth.
  void drawFaces(const std::vector<int>& cards);
  const QImage& cardback(int n);
  // Card back design n with its corners transparent, drawn afresh; a number
  // outside 1..32 gives the design of the first cell of the backs.
  QImage fetchCardback(int n) const;

  // The panel beside the grid and the three labels on it, with their white
  // left out, drawn afresh: the board picture keeps them, drawn once.
  enum class Label { Logo, Books, Hand };
  QImage drawTapestry() const;
  QImage drawLabel(Label label) const;
  QPoint labelPosition(Label label, const QImage& picture) const;
  // The banner of a won game, centred on the grid.
  const QImage& victoryPict();
  QPoint victoryPosition();

  // An empty place of the grid, of the hand or books, and the legal-move
  // frame that is laid over a place.
  const QImage& gridPlace();
  const QImage& sidePlace();
  const QImage& legalFrame();

  // How many card faces are drawn, and the memory all the pictures hold.
  int facesHeld() const;
  qsizetype bytesHeld() const;

 private:
  QImage onBlack(const QImage& card) const;
  QImage drawFace(int card) const;
  QImage framedPlace(const QColor& fill, const QColor& outer, const QColor& inner) const;
  QSize logicalSize(const QImage& picture) const;

  CardSize size_{0, 0};
  qreal ratio_ = 1;
  std::array<QImage, 53> faces_;  // by card number; 0 unused
  int backNumber_ = 0;
  QImage back_;
  QImage victory_;
  QImage gridPlace_, sidePlace_, legalFrame_;
};

}  // namespace velmoran
