#pragma once

#include <QColor>
#include <QImage>

// The words shown on the tapestry beside the grid and the banner of a won
// game. Labels are drawn with white as their transparent colour: every
// pixel that should vanish is pure white and no other pixel is.
namespace velmoran::art {

// Each is drawn at devicePixelRatio device pixels to each logical one.

// The average colour of the tapestry; label edges are smoothed against it,
// so that they meet the tapestry without a light fringe.
inline const QColor tapestryBlue(30, 54, 122);

QImage drawLogoLabel(int width, qreal devicePixelRatio = 1);   // "Velmoran"
QImage drawBooksLabel(int width, qreal devicePixelRatio = 1);  // "Books"
QImage drawHandLabel(int width, qreal devicePixelRatio = 1);   // "Hand"

// The opaque banner laid over the grid when the game is won.
QImage drawVictoryBanner(int width, qreal devicePixelRatio = 1);

}  // namespace velmoran::art
