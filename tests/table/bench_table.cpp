// How long the board takes to draw, a whole drop without animation, a
// new card size from the resize to the board drawn with its pictures, the
// memory the pictures of a busy board hold, and what fresh memory for the
// largest board costs.
#include <QTest>

#include "tests/table/DesktopScreens.h"
#include "tests/table/TableFixture.h"
#include "table/BoardPictures.h"
#include "table/LargeImage.h"
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace velmoran;
using testing::Table;

class TableBenchmark : public QObject {
  Q_OBJECT
 private slots:
  void rebuildOffscreen_data();
  void rebuildOffscreen();
  void legalDrop();
  void newCardSize_data();
  void newCardSize();
  void resizeToANewCardSize();
  void picturesOfABusyBoard_data();
  void picturesOfABusyBoard();
  void largestBoardOnFreshMemory_data();
  void largestBoardOnFreshMemory();
};

namespace {

// A busy board: the grid half full, orphans to test, a full hand.
void fillBoard(Table& table) {
  for (int x = 1; x <= 12; ++x)
    for (int y = 1; y <= 9; ++y)
      if ((x + y) % 2 == 0) table.game.gPlayingGrid[x][y] = x % 2 == 1 ? 14 : 28;
  table.game.checkForOrphans();
}

// A board of many different cards: every face of the deck but a few.
void fillBoardWithTheDeck(Table& table) {
  int card = 1;
  for (int y = 1; y <= 4; ++y)
    for (int x = 1; x <= 12; ++x) table.game.gPlayingGrid[x][y] = card++;
}

void addSizesAndRatios() {
  QTest::addColumn<int>("cardWidth");
  QTest::addColumn<qreal>("ratio");
  QTest::newRow("w = 40, 1x") << 40 << 1.0;
  QTest::newRow("w = 90, 1x") << 90 << 1.0;
  QTest::newRow("w = 40, 2x") << 40 << 2.0;
  QTest::newRow("w = 90, 2x") << 90 << 2.0;
}

}  // namespace

void TableBenchmark::rebuildOffscreen_data() { addSizesAndRatios(); }

// The board drawn again with pictures already drawn, and painted as the
// window shows it (the fixture's window, which shows part of the larger
// boards).
void TableBenchmark::rebuildOffscreen() {
  QFETCH(int, cardWidth);
  QFETCH(qreal, ratio);
  Table table({15, 28, 41, 3});
  fillBoard(table);
  table.canvas().setCardSize(CardSize::ofWidth(cardWidth), ratio);
  QBENCHMARK {
    table.window->rebuildOffscreen();
    table.board()->grab();
  }
}

void TableBenchmark::legalDrop() {
  Table table;
  table.game.gShuffle = false;
  table.game.gSound = false;
  table.game.gAutoDeal = false;
  const Board start = table.game.gPlayingGrid;
  QBENCHMARK {
    table.game.gPlayingGrid = start;
    table.game.moveNumber = 0;
    table.game.dropCard(12, 14, 5, 7, 5);
  }
  QCOMPARE(table.at(7, 5), 12);
}

void TableBenchmark::newCardSize_data() { addSizesAndRatios(); }

// What the UI thread does at a new card size: the backdrop and the
// pictures the board shows drawn, the board painted as the window shows it
// (part of the larger boards). The size alternates with the next one, so
// every round draws everything anew; the board shows 48 different faces.
void TableBenchmark::newCardSize() {
  QFETCH(int, cardWidth);
  QFETCH(qreal, ratio);
  Table table({49, 50, 51, 52});
  fillBoardWithTheDeck(table);
  const int neighbour = cardWidth == largestCardWidth ? cardWidth - cardWidthStep
                                                      : cardWidth + cardWidthStep;
  bool atWidth = false;
  QBENCHMARK {
    atWidth = !atWidth;
    table.canvas().setCardSize(CardSize::ofWidth(atWidth ? cardWidth : neighbour), ratio);
    table.window->rebuildOffscreen();
    table.board()->grab();
  }
}

// From the resize of the window to the board repainted at the new size,
// growing and shrinking by one card size in turn, on the screen's ratio.
void TableBenchmark::resizeToANewCardSize() {
  Table table({15, 28, 41, 3});
  fillBoard(table);
  const QSize chrome = table.window->size() - table.board()->size();
  int width = smallestCardWidth;
  QBENCHMARK {
    width = width == largestCardWidth ? smallestCardWidth : width + cardWidthStep;
    const CardSize cards = CardSize::ofWidth(width);
    table.window->resize(chrome + QSize(cards.boardWidth(), cards.boardHeight()));
    while (table.cards() != cards || !table.canvas().boardUpToDate())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void TableBenchmark::picturesOfABusyBoard_data() { addSizesAndRatios(); }

// The memory the pictures of a board showing 48 faces, backs and the
// banner hold, besides the board picture itself.
void TableBenchmark::picturesOfABusyBoard() {
  QFETCH(int, cardWidth);
  QFETCH(qreal, ratio);
  Table table({cardBackCode, 50, 51, 52});
  fillBoardWithTheDeck(table);
  table.game.gVictory = true;
  table.canvas().setCardSize(CardSize::ofWidth(cardWidth), ratio);
  table.window->rebuildOffscreen();
  QTest::setBenchmarkResult(static_cast<qreal>(table.canvas().pictures().bytesHeld()),
                            QTest::BytesAllocated);
}

void TableBenchmark::largestBoardOnFreshMemory_data() {
  QTest::addColumn<bool>("twoMegabytePages");
  QTest::newRow("4 KB pages") << false;
  QTest::newRow("2 MB pages") << true;
}

// What a new board picture of the largest size costs before anything is
// drawn on it: the system filling in fresh memory. Big pictures get fresh
// memory each time, as in the game, which gives them back when freed.
void TableBenchmark::largestBoardOnFreshMemory() {
  QFETCH(bool, twoMegabytePages);
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
  const QSize board(1639, 1144);
  QBENCHMARK {
    QImage picture = twoMegabytePages ? largeImage(board, QImage::Format_ARGB32_Premultiplied)
                                      : QImage(board, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
  }
}

// Boards up to the largest fit the screen: a board the screen cannot hold
// would be closed in on while it is measured.
int main(int argc, char** argv) {
  return testing::runOnScreens<TableBenchmark>(QByteArray("[") + testing::desktopScreen + "]", argc,
                                             argv);
}
#include "bench_table.moc"
