#include "table/BoardPainter.h"

#include <array>
#include <future>
#include <utility>
#include <vector>

namespace velmoran {

namespace {

const QColor black(0, 0, 0);
const QColor inactiveFill(100, 0, 0);
// A dimmed card is laid over black at a little over half its strength, so
// about 47 per cent of the black shows through.
constexpr double dimmedStrength = 1.0 - 120.0 / 255.0;

}  // namespace

// A face or a dimmed face covers its place whole: what was drawn there
// before no longer shows. Anything else may let some of it through.
void BoardLayer::draw(int drawCode, int x, int y) {
  std::vector<int>& codes = places[static_cast<size_t>(x)][static_cast<size_t>(y)];
  const int card = drawCode > dimmedOffset ? drawCode - dimmedOffset : drawCode;
  if (card >= 1 && card <= 52) codes.clear();
  codes.push_back(drawCode);
}

std::vector<int> BoardLayer::cards() const {
  std::vector<int> shown;
  for (const auto& column : places)
    for (const auto& codes : column)
      for (const int code : codes) shown.push_back(code > dimmedOffset ? code - dimmedOffset : code);
  return shown;
}

BoardLayer BoardLayer::of(const MainRoutines& game) {
  BoardLayer layer;
  for (int x = 1; x < boardColumns; ++x)
    for (int y = 1; y < boardRows; ++y) layer.draw(game.gPlayingGrid[x][y], x, y);
  // Orphans and hand cards that have no legal place anywhere are dimmed.
  // Every orphan is checked, however many there are.
  if (game.gDimUnplayables) {
    std::vector<std::pair<int, int>> candidates;
    for (int x = 1; x < boardColumns; ++x)
      for (int y = 1; y < boardRows; ++y)
        if (game.isOrphan(x, y)) candidates.emplace_back(x, y);
    for (int x = firstHandColumn; x <= lastHandColumn; ++x) candidates.emplace_back(x, handRow);
    for (const auto& [x, y] : candidates) {
      const int code = game.gPlayingGrid[x][y];
      if (code == emptyCode || code == cardBackCode) continue;
      if (!game.hasLegalPlace(code)) layer.draw(code + dimmedOffset, x, y);
    }
  }
  layer.victory = game.gVictory;
  return layer;
}

// The painter works in device pixels: a picture drawn at a logical point
// that falls between device pixels would be resampled.
BoardPainter::BoardPainter(QPainter& painter, BoardPictures& pictures, const MainRoutines& game,
                           QPoint origin)
    : painter_(painter),
      pictures_(pictures),
      game_(game),
      size_(pictures.cardSize()),
      ratio_(pictures.devicePixelRatio()),
      origin_(qRound(origin.x() * ratio_), qRound(origin.y() * ratio_)) {
  painter_.setWorldTransform(QTransform::fromScale(1 / ratio_, 1 / ratio_));
}

QPoint BoardPainter::devicePixel(QPoint logical) const {
  return QPoint(qRound(logical.x() * ratio_), qRound(logical.y() * ratio_)) + origin_;
}

QRect BoardPainter::cardArea(QPoint origin) const {
  return {devicePixel(origin), pictures_.cardPixels()};
}

void BoardPainter::put(QPoint origin, const QImage& picture) {
  painter_.drawImage(QRect(devicePixel(origin), picture.size()), picture, picture.rect());
}

QPoint BoardPainter::placeOrigin(CardSize size, int x, int y) {
  return {size.placeLeft(x), size.placeTop(y)};
}

void BoardPainter::placeCard(int drawCode, int x, int y) {
  if (x == gapColumn) return;
  const QPoint origin = placeOrigin(size_, x, y);
  if (drawCode == cardBackCode) {
    // With card movement off a face-down card is not shown: the hand slot
    // looks empty and a grid place keeps what it showed.
    if (game_.gShuffle)
      placeCardBack(origin);
    else if (x > gapColumn)
      placeEmpty(origin, x, y);
  } else if (drawCode == emptyCode) {
    placeEmpty(origin, x, y);
  } else if (drawCode == highlightCode) {
    put(origin, pictures_.legalFrame());
  } else if (drawCode > dimmedOffset) {
    drawDimmedFace(drawCode - dimmedOffset, origin);
  } else {
    drawFace(drawCode, origin);
  }
}

void BoardPainter::drawFace(int card, QPoint origin) { put(origin, pictures_.face(card)); }

void BoardPainter::drawDimmedFace(int card, QPoint origin) {
  painter_.fillRect(cardArea(origin), black);
  painter_.setOpacity(dimmedStrength);
  drawFace(card, origin);
  painter_.setOpacity(1.0);
}

void BoardPainter::placeCardBack(QPoint origin) {
  put(origin, pictures_.cardback(game_.gCardBackNumber));
}

// The inactive border of the smaller grids is one column or row wide on
// each side, so these four tests find all of it.
bool BoardPainter::outsideActiveGrid(int x, int y) const {
  return (y == 1 && game_.gridMinY != 1) || (y == gridAreaRows && game_.gridMaxY != gridAreaRows && x <= gridAreaColumns) ||
         (x == 1 && game_.gridMinX != 1) ||
         (x == gridAreaColumns && game_.gridMaxX != gridAreaColumns);
}

void BoardPainter::placeEmpty(QPoint origin, int x, int y) {
  // Right of the grid only the hand and the books are places; the rest
  // shows the tapestry.
  if (x > gridAreaColumns && y != handRow && y < firstBooksRow) return;
  if (outsideActiveGrid(x, y)) {
    painter_.fillRect(cardArea(origin), inactiveFill);
    return;
  }
  put(origin, x < gapColumn ? pictures_.gridPlace() : pictures_.sidePlace());
}

// The labels, and the faces the board shows, are drawn on threads of their
// own meanwhile, each finished before this returns: drawn one after another
// they hold a new card size back by several times as long as the tapestry.
void BoardPainter::drawBackdrop() {
  using Label = BoardPictures::Label;
  constexpr std::array labels{Label::Logo, Label::Books, Label::Hand};
  std::array<std::future<QImage>, labels.size()> drawn;
  for (size_t i = 0; i < labels.size(); ++i)
    drawn[i] = std::async(std::launch::async,
                          [this, label = labels[i]] { return pictures_.drawLabel(label); });
  auto faces = std::async(std::launch::async, [this] { pictures_.drawFaces(facesShown()); });
  put(QPoint(size_.tapestryLeft(), 0), pictures_.drawTapestry());
  for (size_t i = 0; i < labels.size(); ++i) {
    const QImage picture = drawn[i].get();
    put(pictures_.labelPosition(labels[i], picture), picture);
  }
  faces.get();
}

std::vector<int> BoardPainter::facesShown() const {
  std::vector<int> cards;
  for (int x = 1; x < boardColumns; ++x)
    for (int y = 1; y < boardRows; ++y) cards.push_back(game_.gPlayingGrid[x][y]);
  return cards;
}

// Places are painted only where they meet the area: a repaint of one place
// paints that place.
void BoardPainter::paint(const BoardLayer& layer, const QImage& backdrop, const QRect& area) {
  std::vector<int> codes;
  const auto meets = [&](int x, int y) {
    return QRect(placeOrigin(size_, x, y), QSize(size_.width, size_.height)).intersects(area);
  };
  for (int x = 1; x < boardColumns; ++x)
    for (int y = 1; y < boardRows; ++y)
      if (meets(x, y))
        for (const int code : layer.places[size_t(x)][size_t(y)]) codes.push_back(code > dimmedOffset ? code - dimmedOffset : code);
  pictures_.drawFaces(codes);
  // Black for the lines between places, and the panel's first column;
  // every place is drawn over it.
  put(QPoint(size_.tapestryLeft(), 0), backdrop);
  painter_.fillRect(
      QRect(devicePixel(QPoint(0, 0)), devicePixel(QPoint(size_.tapestryLeft(), size_.boardHeight()))),
      black);
  for (int x = 1; x < boardColumns; ++x)
    for (int y = 1; y < boardRows; ++y)
      if (meets(x, y))
        for (const int code : layer.places[size_t(x)][size_t(y)]) placeCard(code, x, y);
  if (layer.victory) put(pictures_.victoryPosition(), pictures_.victoryPict());
}

}  // namespace velmoran
