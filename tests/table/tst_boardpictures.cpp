// The board's pictures on a screen of several device pixels to a logical
// one (the ratio is given by VELMORAN_TEST_RATIO): drawn at the screen's
// own pixels, only those shown, drawn again for another ratio, their memory
// given back after a shrink; and a drag-resize ending on the board let go at.
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "assets/Assets.h"
#include "tests/table/DesktopScreens.h"
#include "tests/table/ResidentMemory.h"
#include "tests/table/TableFixture.h"

using namespace velmoran;
using testing::Table;

namespace {

qreal testRatio() { return qEnvironmentVariable("VELMORAN_TEST_RATIO", QStringLiteral("2")).toDouble(); }

QSize chromeOf(const Wmain& window) { return window.size() - window.board()->size(); }
QSize boardOf(CardSize cards) { return {cards.boardWidth(), cards.boardHeight()}; }

void resizeTo(Table& table, CardSize cards) {
  table.window->resize(chromeOf(*table.window) + boardOf(cards));
  QTRY_COMPARE(table.cards(), cards);
}

// A card face as its own drawing at the ratio gives it, laid on black.
QImage ownFace(int card, CardSize cards, qreal ratio) {
  const QImage face = assets::drawCardFace(card, cards.width, ratio);
  QImage laid(face.size(), QImage::Format_RGB32);
  laid.fill(Qt::black);
  QPainter(&laid).drawImage(QRect(QPoint(0, 0), face.size()), face, face.rect());
  return laid;
}

// Part of a picture, in its own pixels, as plain pixels.
QImage pixelsOf(const QImage& picture, QRect area) {
  QImage part = picture.copy(area).convertToFormat(QImage::Format_RGB32);
  part.setDevicePixelRatio(1);
  return part;
}

// Of the aligned 2 x 2 pixel blocks where the picture changes, the share
// that is one colour: all of them when a picture was drawn at half the
// pixels and doubled.
double uniformEdgeBlocks(const QImage& picture) {
  int edges = 0, uniform = 0;
  for (int y = 0; y + 3 < picture.height(); y += 2)
    for (int x = 0; x + 3 < picture.width(); x += 2) {
      const QRgb p = picture.pixel(x, y);
      if (p == picture.pixel(x + 2, y) && p == picture.pixel(x, y + 2)) continue;
      ++edges;
      uniform += p == picture.pixel(x + 1, y) && p == picture.pixel(x, y + 1) &&
                 p == picture.pixel(x + 1, y + 1);
    }
  return edges == 0 ? 1 : static_cast<double>(uniform) / edges;
}

}  // namespace

class BoardPicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void picturesAreDrawnAtTheScreensPixels();
  void onlyTheShownPicturesAreDrawn();
  void aRatioChangeRedrawsTheBoard();
  void aTripToTheLargestBoardGivesItsMemoryBack();
  void aDragEndsOnTheBoardLetGoAt();
};

// A card of logical width w carries w x ratio pixels of its own drawing,
// on the board picture and on the screen, and so does every other picture.
void BoardPicturesTest::picturesAreDrawnAtTheScreensPixels() {
  const qreal ratio = testRatio();
  Table table({12, 0, 0, 0});
  const CardSize cards = table.cards();
  const QImage& board = table.canvas().offscreenPict();
  QCOMPARE(board.devicePixelRatio(), ratio);
  QCOMPARE(board.size(), (QSizeF(boardOf(cards)) * ratio).toSize());

  const QImage king = ownFace(13, cards, ratio);
  const QPoint at = BoardPainter::placeOrigin(cards, 6, 5) * ratio;
  const QRect inside = QRect(at, king.size()).adjusted(4, 4, -4, -4);
  QCOMPARE(pixelsOf(board, inside), pixelsOf(king, inside.translated(-at)));

  BoardPictures& pictures = table.canvas().pictures();
  using Label = BoardPictures::Label;
  for (const QImage& picture :
       {pictures.face(1), pictures.cardback(1), pictures.drawTapestry(),
        pictures.drawLabel(Label::Logo), pictures.drawLabel(Label::Books),
        pictures.drawLabel(Label::Hand), pictures.victoryPict(), pictures.gridPlace(),
        pictures.legalFrame()})
    QCOMPARE(picture.devicePixelRatio(), ratio);
  QCOMPARE(pictures.face(1).size(), (QSizeF(cards.width, cards.height) * ratio).toSize());

  // What the window shows, the picked-up card included, is drawn, not
  // doubled.
  const QImage shown = table.window->grab().toImage();
  QCOMPARE(shown.size(), (QSizeF(table.window->size()) * ratio).toSize());
  table.press(table.centreOf(14, 5));
  const QImage carried = table.window->dragSprite()->grab().toImage();
  if (ratio == 2) {
    QVERIFY2(uniformEdgeBlocks(shown) < 0.8, qPrintable(QString::number(uniformEdgeBlocks(shown))));
    QVERIFY(uniformEdgeBlocks(carried) < 0.8);
  }
  QCOMPARE(carried.size(), pictures.face(12).size());
  table.release(table.centreOf(14, 5));
}

// The board shows the king and the queen in the hand: those two faces are
// drawn, no back and no banner until one is shown.
void BoardPicturesTest::onlyTheShownPicturesAreDrawn() {
  Table table({12, 0, 0, 0});
  BoardPictures& pictures = table.canvas().pictures();
  QCOMPARE(pictures.facesHeld(), 2);
  const qsizetype shown = pictures.bytesHeld();
  resizeTo(table, CardSize::ofWidth(60));
  QCOMPARE(pictures.facesHeld(), 2);
  QVERIFY(pictures.bytesHeld() > shown);  // larger cards
  table.game.gVictory = true;
  const qsizetype beforeWin = pictures.bytesHeld();
  table.window->rebuildOffscreen();
  QVERIFY(pictures.bytesHeld() > beforeWin);
}

// Taken to a screen of another ratio, the board is drawn for it.
void BoardPicturesTest::aRatioChangeRedrawsTheBoard() {
  Table table({12, 0, 0, 0});
  QCOMPARE(table.canvas().devicePixelRatio(), testRatio());
  QScreen* other = QGuiApplication::screens().at(1);
  table.window->move(other->geometry().topLeft() + QPoint(20, 20));
  QTRY_COMPARE(table.window->screen(), other);
  QTRY_COMPARE(table.canvas().devicePixelRatio(), 1.0);
  QCOMPARE(table.canvas().offscreenPict().devicePixelRatio(), 1.0);
  QTRY_VERIFY(table.canvas().boardUpToDate());
  const CardSize cards = table.cards();
  const QPoint king = BoardPainter::placeOrigin(cards, 6, 5);
  QCOMPARE(pixelsOf(table.canvas().offscreenPict(), QRect(king, QSize(cards.width, cards.height))),
           ownFace(13, cards, 1));
}

// Only the window's own buffer holds the whole board: a picture of it kept
// besides would double what the largest board costs. What the largest board
// took goes with it: back at the smallest the game holds what it held there
// before.
void BoardPicturesTest::aTripToTheLargestBoardGivesItsMemoryBack() {
  if (residentMb() == 0) QSKIP("no /proc here");
  Table table({12, 0, 0, 0});
  const CardSize smallest = table.cards();
  const CardSize largest = CardSize::ofWidth(largestCardWidth);
  resizeTo(table, largest);
  resizeTo(table, smallest);
  QTest::qWait(600);
  const double before = residentMb();
  resizeTo(table, largest);
  QTest::qWait(600);  // the resize ends
  const auto megabytes = [](CardSize cards) {
    return cards.boardWidth() * cards.boardHeight() * testRatio() * testRatio() * 4 / (1 << 20);
  };
  const double growth = megabytes(largest) - megabytes(smallest);
  QVERIFY(residentMb() > before + 5);
  QVERIFY2(residentMb() < before + 1.6 * growth,
           qPrintable(QString("%1 MB more, a board %2 MB more").arg(residentMb() - before).arg(growth)));
  resizeTo(table, smallest);
  QTest::qWait(600);  // the resize ends
  QVERIFY2(residentMb() < before + 2, qPrintable(QString::number(residentMb() - before)));
}

// A window manager that counts in device pixels offers the sizes the
// declared base and step give there, and where a logical pixel is not a
// whole number of device pixels the window's edges are rounded to them, so
// that the window comes back a logical pixel short. Wherever the edge is
// let go, the window settles on the board of the size offered, not a
// smaller one.
void BoardPicturesTest::aDragEndsOnTheBoardLetGoAt() {
  Table table;
  Wmain& window = *table.window;
  QTest::qWait(400);
  const QWindow& handle = *window.windowHandle();
  const qreal ratio = handle.devicePixelRatio();
  const auto pixels = [ratio](QSize logical) { return (QSizeF(logical) * ratio).toSize(); };
  const QSize base = pixels(handle.baseSize()), step = pixels(handle.sizeIncrement());
  for (int width : {50, 65, 80}) {
    const CardSize cards = CardSize::ofWidth(width);
    QSize offered = pixels(boardOf(cards) + chromeOf(window));
    if (!step.isEmpty()) {
      const QSize beyond = offered - base;
      offered = base + QSize(beyond.width() / step.width() * step.width(),
                             beyond.height() / step.height() * step.height());
    }
    if (ratio != std::floor(ratio)) offered -= QSize(1, 1);
    window.resize((QSizeF(offered) / ratio).toSize());
    QTest::qWait(400);
    QTRY_COMPARE(window.canvas().cardSize(), cards);
    QTRY_COMPARE(window.board()->size(), boardOf(cards));  // the window settles on it next
  }
}

// A desktop of 2000 x 1500 logical pixels at the ratio under test, and a
// screen at one device pixel to a logical one to its right.
int main(int argc, char** argv) {
  const qreal ratio = testRatio();
  const QByteArray desktop = QString(R"({"name": "desktop", "x": 0, "y": 0, "width": %1,
      "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                                 .arg(qRound(2000 * ratio))
                                 .arg(qRound(1500 * ratio))
                                 .toUtf8();
  const QByteArray plain = QString(R"({"name": "plain", "x": %1, "y": 0, "width": 1600,
      "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                               .arg(qRound(2000 * ratio))
                               .toUtf8();
  qputenv("QT_SCREEN_SCALE_FACTORS", QByteArray("desktop=") + QByteArray::number(ratio) + ";plain=1");
  return testing::runOnScreens<BoardPicturesTest>("[" + desktop + "," + plain + "]", argc, argv);
}
#include "tst_boardpictures.moc"
