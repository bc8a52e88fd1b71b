/*
 * Drives the single help window through its topic list with simulated clicks and keys. It checks
 * each topic's heading, diagram name and canvas, the closing keys, placement over a main window,
 * the startup box, the resize layout and the help text itself. Each test starts from default
 * settings and a window got from showInstance, which init waits to see exposed. Cleanup deletes it
 * through a QPointer, so a window that already closed itself leaves a null pointer and the delete
 * does nothing. Diagrams are registered once before any test.
 */
#include <QCheckBox>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "tests/settings/FakeTable.h"
#include "dialogs/PictureView.h"
#include "dialogs/help/HelpDiagrams.h"
#include "dialogs/help/HelpText.h"
#include "dialogs/help/Winstructions.h"

using velmoran::Winstructions;

class WinstructionsTest : public QObject {
  Q_OBJECT

  FakeTable table;
  velmoran::SystemRandom random{1};
  velmoran::MainRoutines routines{table, random};
  // Guarded pointer: it becomes null once the window is destroyed, which the closing tests wait
  // for.
  QPointer<Winstructions> window;

  QListWidget* list() { return window->findChild<QListWidget*>("LBcontents"); }
  QPlainTextEdit* text() { return window->findChild<QPlainTextEdit*>("EFinstructions"); }
  QCheckBox* startupBox() { return window->findChild<QCheckBox*>("CBalwaysShowInstructions"); }

  // Clicks the centre of the row's rectangle in the list viewport, so the selection goes through
  // mouse handling as a user's click would, not through setCurrentRow.
  void clickRow(int row) {
    const QRect rect = list()->visualItemRect(list()->item(row));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
  }

 private slots:
  void initTestCase() { velmoran::registerHelpDiagrams(); }

  void init() {
    routines.setAllDefaults();
    window = Winstructions::showInstance(routines, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }

  void cleanup() { delete window; }

  void opensAtTheFirstTopicWithTheListFocused() {
    QCOMPARE(window->windowTitle(), QString("Velmoran -Instructions"));
    QCOMPARE(window->size(), QSize(615, 474));
    // 13 rows, one for each entry in the heading table of the next test.
    QCOMPARE(list()->count(), 13);
    QCOMPARE(list()->currentRow(), 0);
    QVERIFY(text()->toPlainText().startsWith("OBJECT OF THE GAME - BOOKS\n\n"));
    // diagramName gives the diagram key of the current topic; row 0 is the books topic.
    QCOMPARE(window->diagramName(), QString("PXbooks"));
    QVERIFY(list()->hasFocus());
  }

  void everyTopicShowsItsHeadingAndDiagram() {
    const QStringList headings{"OBJECT OF THE GAME - BOOKS",
                               "YOUR HAND",
                               "LEGAL MOVES",
                               "ORPHANED CARDS",
                               "UNDO",
                               "CHEATING",
                               "STATISTICS",
                               "SETTINGS - GENERAL",
                               "SETTINGS - NEW GAME OPTIONS",
                               "SETTINGS - CARD BACKS",
                               "SETTINGS - OTHER OPTIONS",
                               "AUTO-SAVING",
                               "STRATEGY & HINTS"};
    // Rows 4 (UNDO) and 11 (AUTO-SAVING) have an empty name and so no diagram.
    const QStringList diagrams{
        "PXbooks",        "PXhand",  "PXshiftclick",   "PXorphan",         "",
        "PXcheat",        "PXstats", "PXsettingsmenu", "PXnewgameoptions", "PXcardbacksettings",
        "PXotheroptions", "",        "PXconflict"};
    for (int row = 0; row < 13; ++row) {
      clickRow(row);
      QCOMPARE(list()->currentRow(), row);
      QCOMPARE(text()->toPlainText().section('\n', 0, 0), headings[row]);
      QCOMPARE(window->diagramName(), diagrams[row]);
      // Every diagram is drawn and fits its canvas; the canvas is empty without one.
      const QImage shown =
          window->findChild<velmoran::PictureView*>("CVinstructionDiagrams")->picture();
      // A null picture is expected exactly when the row has no diagram name.
      QCOMPARE(shown.isNull(), diagrams[row].isEmpty());
      const QSizeF size = shown.deviceIndependentSize();
      // Measured in device-independent units, so the bound holds at any pixel ratio.
      QVERIFY(size.width() <= 435 && size.height() <= 195);
    }
  }

  void arrowKeysMoveThroughTopicsAndTheTextStartsAtTheTop() {
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(list()->currentRow(), 1);
    QVERIFY(text()->toPlainText().startsWith("YOUR HAND"));

    // Scrolls the text to its end first, so the zero check below shows that moving to the next
    // topic resets the scroll, not merely that it starts there.
    text()->verticalScrollBar()->setValue(text()->verticalScrollBar()->maximum());
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(list()->currentRow(), 2);
    QCOMPARE(text()->verticalScrollBar()->value(), 0);
  }

  void aClickBelowTheLastRowShowsStrategy() {
    // Starts from row 4 so that ending on row 12 is a real change.
    clickRow(4);
    const QRect last = list()->visualItemRect(list()->item(12));
    // 20 pixels under the last row's bottom edge is empty list space, yet the last topic is
    // expected to be chosen.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      QPoint(last.center().x(), last.bottom() + 20));
    QCOMPARE(list()->currentRow(), 12);
    QVERIFY(text()->toPlainText().startsWith("STRATEGY & HINTS"));
    QCOMPARE(window->diagramName(), QString("PXconflict"));
  }

  void wAndDoneClose() {
    QTest::keyClick(list(), Qt::Key_W);
    // qWaitFor keeps the event loop running until the window is destroyed, so a deferred deletion
    // also counts.
    QVERIFY(QTest::qWaitFor([&] { return window.isNull(); }));

    // Each closed window is reopened before the next way of closing is tried: W, then Shift+W,
    // then the Done button.
    window = Winstructions::showInstance(routines, nullptr);
    QTest::keyClick(list(), Qt::Key_W, Qt::ShiftModifier);
    QVERIFY(QTest::qWaitFor([&] { return window.isNull(); }));

    window = Winstructions::showInstance(routines, nullptr);
    window->findChild<QPushButton*>("PushButton1")->click();
    QVERIFY(QTest::qWaitFor([&] { return window.isNull(); }));
  }

  // Opened over the main window, the help window stands over its board and
  // leaves the menu titles in sight, whatever the main window's size.
  void theHelpWindowLeavesTheMenuBarInSight_data() {
    QTest::addColumn<QSize>("mainSize");
    QTest::newRow("smaller than the help window") << QSize(560, 420);
    QTest::newRow("about as tall") << QSize(700, 500);
    QTest::newRow("much larger") << QSize(1000, 760);
  }

  void theHelpWindowLeavesTheMenuBarInSight() {
    QFETCH(QSize, mainSize);
    // The default window is deleted first; otherwise showInstance hands back that open window, as
    // the reopening test shows, instead of one placed over main.
    delete window;
    QMainWindow main;
    main.menuBar()->addMenu("File");
    main.setCentralWidget(new QWidget);
    main.resize(mainSize);
    main.move(100, 60);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    window = Winstructions::showInstance(routines, &main);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The menu bar's rectangle in global coordinates, so it can be compared with the help window's
    // frame geometry.
    const QRect bar(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size());
    QVERIFY2(!window->frameGeometry().intersects(bar),
             qPrintable(QString("help at y %1, bar to y %2")
                            .arg(window->frameGeometry().top())
                            .arg(bar.bottom())));
    // It stands over the board, in its middle across (give or take the frame).
    const QWidget* board = main.centralWidget();
    const QRect boardRect(board->mapToGlobal(QPoint(0, 0)), board->size());
    // The frame's centre must lie within 4 pixels of the board's centre across.
    QVERIFY(qAbs(window->frameGeometry().center().x() - boardRect.center().x()) <= 4);
    // The top edge must be no lower than halfway down the board.
    QVERIFY(window->frameGeometry().top() <= boardRect.top() + boardRect.height() / 2);
  }

  void otherLettersStayWithTheList() {
    // X is not a closing key, so the window stays open and visible.
    QTest::keyClick(list(), Qt::Key_X);
    QVERIFY(!window.isNull());
    QVERIFY(window->isVisible());
  }

  void reopeningBringsTheOpenWindowBackUnchanged() {
    clickRow(6);
    Winstructions* again = Winstructions::showInstance(routines, nullptr);
    // The same window object comes back, and its current topic is still row 6.
    QCOMPARE(again, window.data());
    QCOMPARE(list()->currentRow(), 6);
  }

  void theStartupBoxAppliesAtOnce() {
    QVERIFY(startupBox()->isChecked());
    startupBox()->click();
    // The flag changes on the click itself, with no Done step.
    QCOMPARE(routines.gAlwaysShowInstructions, false);
    // Clicking the box leaves the topic selection where it was.
    QVERIFY(list()->currentRow() == 0);

    delete window;
    // A fresh window reads the stored false flag, so its box starts unticked; clicking it stores
    // true again.
    window = Winstructions::showInstance(routines, nullptr);
    QVERIFY(!startupBox()->isChecked());
    startupBox()->click();
    QCOMPARE(routines.gAlwaysShowInstructions, true);
  }

  void resizingFollowsTheEdgeLocks() {
    QCOMPARE(window->minimumSize(), QSize(525, 450));
    // Grows the window by 100 each way from the 615 by 474 size the first test checks; each
    // expected rectangle is where that control must sit afterwards.
    window->resize(715, 574);
    QCOMPARE(text()->geometry(), QRect(167, 26, 535, 298));
    QCOMPARE(window->findChild<QWidget*>("CVinstructionDiagrams")->geometry(),
             QRect(167, 336, 535, 195));
    QCOMPARE(list()->geometry(), QRect(8, 26, 147, 536));
    QCOMPARE(window->findChild<QWidget*>("PushButton1")->geometry(), QRect(620, 543, 69, 20));
    QCOMPARE(startupBox()->geometry(), QRect(173, 542, 280, 20));
    QCOMPARE(window->findChild<QWidget*>("StaticText1")->geometry(), QRect(10, 4, 72, 20));
  }

  // The hand topic says what a click on the hand does in the game: a card
  // is picked up, an empty place deals, a full hand deals nothing.
  void theHandTopicTellsWhereAClickDeals() {
    using namespace velmoran;
    // Without shuffling, the first hand is dealt face up, so the hand's first place holds a card
    // to pick up.
    routines.gShuffle = false;
    routines.newGame();  // the first hand is dealt face up
    QCOMPARE(routines.press(firstHandColumn, handRow), PressOutcome::PickUp);
    const int before = routines.gDeckPtr;
    // gDeckPtr staying the same shows that the full hand took nothing from the deck.
    routines.deal();  // the hand is full: nothing is dealt
    QCOMPARE(routines.gDeckPtr, before);
    // Emptying that place turns a press there into a deal on release instead of a pick-up.
    routines.gPlayingGrid[firstHandColumn][handRow] = emptyCode;
    QCOMPARE(routines.press(firstHandColumn, handRow), PressOutcome::DealOnRelease);

    // Topic 1 is the hand topic; its wording must match the behaviour just checked.
    const QString hand = helpTopics()[1].text;
    QVERIFY(hand.contains("click an empty place of your hand"));
    QVERIFY(hand.contains("A click on a card in your hand only picks it up"));
    QVERIFY(!hand.contains("anywhere in your hand"));
  }

  void sectionsArePlainTextNamingTheProduct() {
    const auto& topics = velmoran::helpTopics();
    for (const auto& topic : topics) {
      // Every byte must be below 128, so the text is plain ASCII.
      for (const char* c = topic.text; *c; ++c) QVERIFY(static_cast<unsigned char>(*c) < 128);
      QVERIFY(!QString(topic.text).contains('~'));
    }
    QVERIFY(QString(topics[0].text).contains("Velmoran"));
    QVERIFY(QString(topics[12].text).contains("Velmoran"));
    // Exactly six lines of the last topic start with a digit from 1 to 6, a dot and a space.
    QCOMPARE(QString(topics[12].text)
                 .count(QRegularExpression("^[1-6]\\. ", QRegularExpression::MultilineOption)),
             6);
  }
};

QTEST_MAIN(WinstructionsTest)
#include "tst_winstructions.moc"
