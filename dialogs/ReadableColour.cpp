#include "dialogs/ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace velmoran::look {

namespace {

constexpr qreal readable = 4.5;

qreal luminance(QColor colour) {
  auto linear = [](qreal v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

QColor mixed(QColor from, QColor to, qreal share) {
  auto channel = [share](qreal a, qreal b) { return a + (b - a) * share; };
  return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                          channel(from.blueF(), to.blueF()));
}

}  // namespace

qreal contrast(QColor a, QColor b) {
  const qreal first = luminance(a), second = luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Mixed with white or black in small steps until it reads: the wanted hue
// is kept as far as the background allows.
QColor readableOn(QColor wanted, QColor background) {
  const QColor far = luminance(background) < 0.18 ? Qt::white : Qt::black;
  constexpr int steps = 20;
  for (int step = 0; step < steps; ++step) {
    const QColor tried = mixed(wanted, far, step / qreal(steps));
    if (contrast(tried, background) >= readable) return tried;
  }
  return far;
}

}  // namespace velmoran::look
