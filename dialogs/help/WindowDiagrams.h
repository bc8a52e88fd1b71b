#pragma once

#include <QImage>
#include <functional>

namespace velmoran {

// Each diagram is drawn for a screen of the given device pixel ratio, at
// the same logical size for every ratio.

// Diagrams of the game's windows, drawn off the screen.
QImage newGameOptionsDiagram(qreal devicePixelRatio = 1);
QImage cardBackSettingsDiagram(qreal devicePixelRatio = 1);
QImage otherOptionsDiagram(qreal devicePixelRatio = 1);
QImage cheatDiagram(qreal devicePixelRatio = 1);
QImage statsDiagram(qreal devicePixelRatio = 1);
QImage settingsMenuDiagram(qreal devicePixelRatio = 1);

// Diagrams of the board, drawn by the game's own board drawing; no window
// is built for them.
QImage booksDiagram(qreal devicePixelRatio = 1);
QImage handDiagram(qreal devicePixelRatio = 1);
QImage legalPlacesDiagram(qreal devicePixelRatio = 1);
QImage orphanDiagram(qreal devicePixelRatio = 1);
QImage conflictDiagram(qreal devicePixelRatio = 1);

// Card backs as the table draws them at the smallest card size, drawn for
// a screen of the given device pixel ratio.
std::function<QImage(int)> sampleCardBack(qreal devicePixelRatio = 1);

}  // namespace velmoran
