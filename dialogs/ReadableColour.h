#pragma once

#include <QColor>

namespace velmoran::look {

// The contrast of two colours as the accessibility guidelines reckon it,
// from 1 (the same) to 21 (black and white).
qreal contrast(QColor a, QColor b);

// A colour as close to the wanted one as reads on the background (4.5:1
// at least): made lighter on a dark background, darker on a light one.
QColor readableOn(QColor wanted, QColor background);

}  // namespace velmoran::look
