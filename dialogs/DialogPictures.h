#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "assets/Assets.h"

// The game's own pictures in its dialogs, each drawn for the device pixel
// ratio of the screen its window is on.
namespace velmoran::look {

// Paints the about box's picture as a window's backdrop, at its top-left
// corner and its logical size. Asked for at every paint, so that a window
// moved to a screen of another ratio shows it drawn for that one.
inline void paintBackdrop(QWidget* window) {
  const QImage picture = assets::picture("PXaboutBox", window->devicePixelRatioF());
  if (picture.isNull()) return;
  QPainter painter(window);
  painter.drawImage(0, 0, picture);
}

// The game's emblem, for a PictureView.
inline QImage emblem(qreal devicePixelRatio) { return assets::picture("PXicon", devicePixelRatio); }

}  // namespace velmoran::look
