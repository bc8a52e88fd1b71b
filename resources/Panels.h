#pragma once

#include <QImage>

namespace velmoran::art {

// The 150 x 150 blue cloth that tiles the panel beside the grid; its
// pattern repeats exactly every 150 pixels, so the tiles meet without seams.
// At a scale above 1 the same cloth is drawn with that many pixels to each
// of its own, 150 x scale pixels square.
QImage drawBlueTile(int scale = 1);

// The backdrop of the about box (500 x 170) and of the splash, which shows
// its top-left 496 x 132: the name and a fan of cards, with the lower right
// left plain for the version text, the links and the buttons. The picture
// carries devicePixelRatio device pixels to each of its logical ones.
QImage drawAboutBox(qreal devicePixelRatio = 1);

// The game's small emblem, 46 x 60 logical pixels, transparent around the
// cards, drawn at devicePixelRatio device pixels to each logical one.
QImage drawIcon(qreal devicePixelRatio = 1);

}  // namespace velmoran::art
