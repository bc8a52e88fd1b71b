/*
 * Draws the game's word labels and the victory banner as opaque pictures whose height follows from
 * the width by a fixed ratio, at a given device pixel ratio. Each word label is painted on
 * tapestryBlue with gold lettering fitted into an inset box. The label is then passed through
 * keyed, so white marks exactly the background and no drawn pixel is pure white. The banner is not
 * keyed: red cloth, a double gold border, two stars and the word, all opaque.
 */
#include "resources/Labels.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "resources/TextShapes.h"

namespace velmoran::art {

namespace {

// Ends of the lettering's vertical gradient; ink is the dark edge of letters and stars.
const QColor goldTop(255, 236, 150);
const QColor goldBottom(214, 150, 40);
const QColor ink(30, 14, 6);

// Gold lettering with a dark edge and a soft drop shadow.
void paintGoldText(QPainter& p, const QPainterPath& text, qreal edge) {
  const QRectF bounds = text.boundingRect();
  p.setRenderHint(QPainter::Antialiasing);
  // The shadow is offset by 1.2 edges and painted first, so the edge stroke and the gold fill
  // cover it where they overlap.
  p.fillPath(text.translated(edge * 1.2, edge * 1.2), QColor(0, 0, 20, 150));
  // The pen is edge * 2 wide and centred on the outline; the fill painted after it hides the inner
  // half, leaving about one edge of dark rim outside.
  p.strokePath(text, QPen(ink, edge * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient g(bounds.topLeft(), bounds.bottomLeft());
  g.setColorAt(0, goldTop);
  g.setColorAt(0.55, QColor(240, 196, 80));
  g.setColorAt(1, goldBottom);
  p.fillPath(text, g);
}

// Turns the keying colour into the label's transparent white, and keeps
// every other pixel off pure white.
QImage keyed(const QImage& drawn) {
  QImage out = drawn.convertToFormat(QImage::Format_RGB32);
  const QRgb key = tapestryBlue.rgb();
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // The top byte is forced opaque so the comparison with the key depends only on the colour.
      const QRgb c = line[x] | 0xff000000u;
      // Antialiased rim pixels blended with the blue differ from the key and stay as drawn; only
      // exact key pixels become white.
      if (c == key) {
        line[x] = qRgb(255, 255, 255);
      } else if (c == qRgb(255, 255, 255)) {
        line[x] = qRgb(254, 254, 254);
      } else {
        line[x] = c;
      }
    }
  }
  return out;
}

// An opaque picture of a logical size at a device pixel ratio.
QImage opaqueAtRatio(int width, int height, qreal devicePixelRatio) {
  QImage image((QSizeF(width, height) * devicePixelRatio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  return image;
}

QImage wordLabel(int width, qreal heightRatio, Face face, const QString& word,
                 qreal devicePixelRatio) {
  // With width 200 and ratio 0.3, height is 60 and edge 2.7, giving the box (5.4, 5.4, 186.5,
  // 46.5). That leaves three edges at the right and bottom, room for the shadow's offset and the
  // stroke.
  const int height = std::max(8, static_cast<int>(std::lround(width * heightRatio)));
  QImage image = opaqueAtRatio(width, height, devicePixelRatio);
  image.fill(tapestryBlue);
  QPainter p(&image);
  const qreal edge = std::max(1.0, height * 0.045);
  const QRectF box(edge * 2, edge * 2, width - edge * 5, height - edge * 5);
  paintGoldText(p, fitInto(textOutline(face, word), box), edge);
  // The painter is ended before keyed reads the pixels.
  p.end();
  return keyed(image);
}

}  // namespace

QImage drawLogoLabel(int width, qreal devicePixelRatio) {
  return wordLabel(width, 0.3, Face::SerifBold, QStringLiteral("Velmoran"), devicePixelRatio);
}
QImage drawBooksLabel(int width, qreal devicePixelRatio) {
  return wordLabel(width, 0.2, Face::SerifBold, QStringLiteral("Books"), devicePixelRatio);
}
QImage drawHandLabel(int width, qreal devicePixelRatio) {
  return wordLabel(width, 0.2, Face::SerifBold, QStringLiteral("Hand"), devicePixelRatio);
}

QImage drawVictoryBanner(int width, qreal devicePixelRatio) {
  // The border insets scale with unit. At width 400, height is 104 and unit 4: the outer rect is
  // inset 6 with a 6.4 pen, the inner one inset 14 with a 2.4 pen.
  const int height = static_cast<int>(std::lround(width * 0.26));
  QImage image = opaqueAtRatio(width, height, devicePixelRatio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient cloth(0, 0, 0, height);
  cloth.setColorAt(0, QColor(150, 14, 30));
  cloth.setColorAt(0.5, QColor(196, 30, 48));
  cloth.setColorAt(1, QColor(110, 8, 22));
  p.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), cloth);
  // A double gold border.
  const qreal unit = height / 26.0;
  p.setPen(QPen(QColor(236, 190, 70), unit * 1.6));
  p.drawRect(QRectF(unit * 1.5, unit * 1.5, width - unit * 3, height - unit * 3));
  p.setPen(QPen(QColor(236, 190, 70), unit * 0.6));
  p.drawRect(QRectF(unit * 3.5, unit * 3.5, width - unit * 7, height - unit * 7));
  // Stars on each side of the word.
  auto star = [&](QPointF c, qreal r) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
      // Ten points 36 degrees apart, starting straight up and alternating radius r and 0.42r,
      // trace a five-pointed star.
      const qreal angle = -std::numbers::pi / 2 + std::numbers::pi * i / 5;
      const qreal radius = i % 2 ? r * 0.42 : r;
      points << c + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    p.setPen(QPen(ink, unit * 0.5));
    p.setBrush(QColor(250, 214, 90));
    p.drawPolygon(points);
  };
  // The stars sit at 9% and 91% of the width, clear of the text box spanning 17% to 83%.
  star(QPointF(width * 0.09, height / 2.0), height * 0.2);
  star(QPointF(width * 0.91, height / 2.0), height * 0.2);
  const QRectF box(width * 0.17, height * 0.2, width * 0.66, height * 0.6);
  paintGoldText(p, fitInto(textOutline(Face::SerifBold, QStringLiteral("Victory!")), box),
                std::max(1.0, unit * 0.8));
  return image;
}

}  // namespace velmoran::art
