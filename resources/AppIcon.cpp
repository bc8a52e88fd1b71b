#include "resources/AppIcon.h"

#include <QPainter>

#include "resources/Panels.h"

namespace velmoran::art {

QImage drawAppIcon(int side) {
  constexpr int emblemHeight = 60;  // the emblem's logical height (it is narrower than tall)
  QImage emblem = drawIcon(qreal(side) / emblemHeight);
  emblem.setDevicePixelRatio(1);
  QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
  square.fill(Qt::transparent);
  QPainter(&square).drawImage((side - emblem.width()) / 2, (side - emblem.height()) / 2, emblem);
  return square;
}

}  // namespace velmoran::art
