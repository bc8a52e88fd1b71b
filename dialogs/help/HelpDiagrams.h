#pragma once

#include <QImage>
#include <QSize>

namespace velmoran {

// Registers the help window's diagrams with the picture accessors. Each is
// made the first time its topic is shown on a screen of a device pixel
// ratio, from the game's own board drawing and its real windows drawn off
// the screen, at that screen's pixels. Call once at start-up.
void registerHelpDiagrams();

// The largest a diagram may be: the size of the help window's canvas.
inline constexpr QSize diagramLimit{435, 195};

// How much smaller a picture of a logical size must be to fit the canvas:
// 1 when it fits as it is.
qreal fitFactor(QSizeF size);

// A picture made smaller, keeping its proportions, until it fits the
// canvas, and carrying the given device pixel ratio.
QImage fitDiagram(const QImage& picture, qreal devicePixelRatio);

}  // namespace velmoran
