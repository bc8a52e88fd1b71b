#pragma once

#include <QImage>

namespace velmoran::art {

// The game's emblem drawn for a square icon of side x side pixels: as tall
// as the square and centred on a transparent ground. Drawn afresh for each
// size, so that small icons stay sharp rather than being shrunk from a
// large one.
QImage drawAppIcon(int side);

}  // namespace velmoran::art
