#include "table/BoardPictures.h"

#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>

#include "assets/Assets.h"
#include "table/LargeImage.h"

namespace velmoran {

namespace {

constexpr QImage::Format boardFormat = QImage::Format_ARGB32_Premultiplied;
// The tapestry is its tile repeated four across and eight down, the fourth
// column cut at 550, squeezed into the panel.
constexpr int tileSize = 150;
constexpr QSize tapestryTiles(550, 1200);

// Labels are drawn with their white left out.
QImage whiteLeftOut(const QImage& label) {
  QImage result = label.convertToFormat(boardFormat);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if (line[x] == qRgb(255, 255, 255)) line[x] = qRgba(0, 0, 0, 0);
  }
  return result;
}

// A thread is worth starting for a few faces; past three the faces of a
// new size are done before the labels drawn beside them, and more gain
// nothing (bench_table newCardSize).
constexpr size_t facesPerThread = 4;
constexpr size_t maxThreads = 3;

const QImage& drawnOnce(QImage& kept, auto draw) {
  if (kept.isNull()) kept = draw();
  return kept;
}

}  // namespace

void BoardPictures::setCardSize(CardSize size, qreal devicePixelRatio) {
  if (size == size_ && devicePixelRatio == ratio_) return;
  *this = BoardPictures();
  size_ = size;
  ratio_ = devicePixelRatio;
}

QSize BoardPictures::cardPixels() const {
  return (QSizeF(size_.width, size_.height) * ratio_).toSize();
}

QSize BoardPictures::logicalSize(const QImage& picture) const {
  return (QSizeF(picture.size()) / ratio_).toSize();
}

// Laid on black, so that each card is an opaque rectangle: copied, not
// blended, and the same wherever it is drawn.
QImage BoardPictures::onBlack(const QImage& card) const {
  QImage laid(cardPixels(), QImage::Format_RGB32);
  laid.setDevicePixelRatio(ratio_);
  laid.fill(Qt::black);
  QPainter(&laid).drawImage(0, 0, card);
  return laid;
}

QImage BoardPictures::drawFace(int card) const {
  return onBlack(assets::drawCardFace(card, size_.width, ratio_));
}

const QImage& BoardPictures::face(int card) {
  QImage& kept = faces_[static_cast<size_t>(std::clamp(card, 0, 52))];
  return drawnOnce(kept, [&] { return drawFace(card); });
}

// Each thread takes the next face left, so that a slow face holds up no
// other; each writes only the faces it took.
void BoardPictures::drawFaces(const std::vector<int>& cards) {
  std::vector<int> missing;
  for (const int card : cards)
    if (card >= 1 && card <= 52 && faces_[static_cast<size_t>(card)].isNull() &&
        std::find(missing.begin(), missing.end(), card) == missing.end())
      missing.push_back(card);
  std::atomic<size_t> next = 0;
  const auto drawSome = [&] {
    for (size_t i = next++; i < missing.size(); i = next++)
      faces_[static_cast<size_t>(missing[i])] = drawFace(missing[i]);
  };
  const auto threads = std::min<size_t>(missing.size() / facesPerThread, maxThreads);
  std::vector<std::future<void>> helpers;
  for (size_t i = 1; i < threads; ++i) helpers.push_back(std::async(std::launch::async, drawSome));
  drawSome();
  for (auto& helper : helpers) helper.get();
}

const QImage& BoardPictures::cardback(int n) {
  if (n != backNumber_) back_ = QImage();
  backNumber_ = n;
  return drawnOnce(back_, [&] { return onBlack(fetchCardback(n)); });
}

QImage BoardPictures::fetchCardback(int n) const {
  return assets::drawCardBack(n, size_.width, ratio_);
}

// The tiles are drawn with as many pixels to each of their own as the
// panel needs, so the panel is squeezed from them, never stretched.
QImage BoardPictures::drawTapestry() const {
  const QSize panel(size_.tapestryWidth(), size_.boardHeight());
  const qreal squeeze = std::max(qreal(panel.width()) / tapestryTiles.width(),
                                 qreal(panel.height()) / tapestryTiles.height());
  const int scale = std::max(1, static_cast<int>(std::ceil(squeeze * ratio_)));
  const QImage& tile = assets::tapestryTile(scale);
  QImage tiles = largeImage(tapestryTiles * scale, QImage::Format_RGB32);
  tiles.fill(Qt::black);
  {
    QPainter painter(&tiles);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 8; ++j) painter.drawImage(QPoint(i, j) * tileSize * scale, tile);
  }
  QImage squeezed = tiles.scaled((QSizeF(panel) * ratio_).toSize(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_RGB32);
  squeezed.setDevicePixelRatio(ratio_);
  return squeezed;
}

QImage BoardPictures::drawLabel(Label label) const {
  constexpr assets::Family families[] = {assets::Family::Logo, assets::Family::Books,
                                         assets::Family::Hand};
  return whiteLeftOut(
      assets::drawFamilyMember(families[static_cast<int>(label)], size_.width, ratio_));
}

// The labels end one card width (the logo half a card) left of the board's
// right edge, and just above the line over the places they name.
QPoint BoardPictures::labelPosition(Label label, const QImage& picture) const {
  const QSize shown = logicalSize(picture);
  if (label == Label::Logo)
    return {static_cast<int>(size_.boardWidth() - size_.width / 2.0 - shown.width()),
            static_cast<int>(size_.height / 5.0)};
  const int row = label == Label::Books ? firstBooksRow : handRow;
  return {size_.boardWidth() - size_.width - shown.width(), size_.placeTop(row) - 1 - shown.height()};
}

const QImage& BoardPictures::victoryPict() {
  return drawnOnce(victory_, [&] {
    return assets::drawFamilyMember(assets::Family::Victory, size_.width, ratio_)
        .convertToFormat(boardFormat);
  });
}

// Centred on the 12 x 9 grid, whatever part of it is in play.
QPoint BoardPictures::victoryPosition() {
  const QSize victory = logicalSize(victoryPict());
  return {static_cast<int>(gridAreaColumns * (size_.width + 1) / 2.0 - victory.width() / 2.0),
          static_cast<int>(gridAreaRows * (size_.height + 1) / 2.0 - victory.height() / 2.0)};
}

// A rounded frame three pixels wide inside the place, with a one-pixel
// line of the lighter colour along its middle, over a fill or over nothing.
QImage BoardPictures::framedPlace(const QColor& fill, const QColor& outer,
                                  const QColor& inner) const {
  QImage place(cardPixels(), boardFormat);
  place.setDevicePixelRatio(ratio_);
  place.fill(fill);
  QPainter painter(&place);
  painter.setRenderHint(QPainter::Antialiasing);
  const QSizeF size = place.deviceIndependentSize();
  const QRectF centreLine(1.5, 1.5, size.width() - 3, size.height() - 3);
  painter.setPen(QPen(outer, 3));
  painter.drawRoundedRect(centreLine, 2.5, 2.5);
  painter.setPen(QPen(inner, 1));
  painter.drawRoundedRect(centreLine, 3.5, 3.5);
  painter.end();
  return fill.alpha() == 255 ? place.convertToFormat(QImage::Format_RGB32) : place;
}

const QImage& BoardPictures::gridPlace() {
  return drawnOnce(gridPlace_,
                   [&] { return framedPlace(Qt::black, QColor(50, 0, 0), QColor(127, 0, 0)); });
}

const QImage& BoardPictures::sidePlace() {
  return drawnOnce(sidePlace_,
                   [&] { return framedPlace(Qt::black, QColor(50, 50, 0), QColor(127, 127, 0)); });
}

const QImage& BoardPictures::legalFrame() {
  return drawnOnce(legalFrame_, [&] {
    return framedPlace(Qt::transparent, QColor(100, 100, 0), QColor(220, 220, 0));
  });
}

int BoardPictures::facesHeld() const {
  return static_cast<int>(
      std::count_if(faces_.begin(), faces_.end(), [](const QImage& face) { return !face.isNull(); }));
}

qsizetype BoardPictures::bytesHeld() const {
  qsizetype total = 0;
  for (const QImage& face : faces_) total += face.sizeInBytes();
  for (const QImage* picture : {&back_, &victory_, &gridPlace_, &sidePlace_, &legalFrame_})
    total += picture->sizeInBytes();
  return total;
}

}  // namespace velmoran
