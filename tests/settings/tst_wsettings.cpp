/*
 * Tests the settings sheet against the MainRoutines state. Showing the sheet mirrors the stored
 * values into its controls. Done stores all but the three main popups, Cancel stores nothing, and
 * New Game may ask before giving up, then counts the old game and applies everything. Restore
 * Defaults only refills the controls. Each test builds a fresh sheet over a reset FakeTable and
 * default settings, with seams that make card back n a one-colour picture whose red value is n and
 * that count card-back cuts. Tests read the questions the table was asked and set its answers
 * before pressing any button that asks.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <memory>

#include "tests/settings/FakeTable.h"
#include "dialogs/PictureView.h"
#include "dialogs/settings/Wsettings.h"

using velmoran::Wsettings;

namespace {

// Card back n as a card-sized picture of one colour the test can recognise.
QImage fakeBack(int n, int width = 40, int height = 56) {
  // Premultiplied ARGB with full alpha, so pixelColor gives back exactly QColor(n, 100, 200).
  QImage back(width, height, QImage::Format_ARGB32_Premultiplied);
  back.fill(QColor(n, 100, 200));
  return back;
}

// The exact question texts the table is expected to be asked.
const char* const giveUp = "Really give up on the current game?\n\nThere is no undo available.";
const char* const reset = "Really reset all settings?\n\nThere is no undo available.";

}  // namespace

class WsettingsTest : public QObject {
  Q_OBJECT

  FakeTable table;
  velmoran::SystemRandom random{1};
  velmoran::MainRoutines routines{table, random};
  std::unique_ptr<Wsettings> window;
  // Counts calls to the sheet's second seam; a Done that changes the back is expected to make
  // exactly one.
  int cardBackCuts = 0;

  template <typename W>
  W* control(const char* name) {
    W* found = window->findChild<W*>(name);
    // Stops the whole run at once if a name is wrong, rather than crashing later on a null
    // pointer.
    if (!found) qFatal("no control %s", name);
    return found;
  }
  QComboBox* popup(const char* name) { return control<QComboBox>(name); }
  QCheckBox* box(const char* name) { return control<QCheckBox>(name); }
  QPushButton* button(const char* name) { return control<QPushButton>(name); }
  QListWidget* backs() { return control<QListWidget>("LBcardBacks"); }
  QSlider* slider() { return control<QSlider>("SLdelay"); }
  bool warningShown() { return !control<QLabel>("STnewGameWarning")->isHidden(); }
  // (45, 63) is the middle of the 90 by 126 framed sample, so its colour shows which back is on
  // view; the red value is the back number.
  QColor sampleCentre() {
    return control<velmoran::PictureView>("CVshowCardBack")->picture().pixelColor(45, 63);
  }

  // Loads the stored values into the controls, then shows the sheet and waits until it is exposed.
  void showSheet() {
    window->showCurrentValues();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  // An unfinished Standard game that has dealt from the deck.
  void gameUnderWay() {
    // A deck pointer past 1, no victory and a counting game: the state in which giving up is asked
    // about and counted as a loss.
    routines.gDeckPtr = 9;
    routines.gVictory = false;
    routines.gGameCounts = true;
  }

 private slots:
  void init() {
    // The table and the statistics are reset along with the settings, so questions and counts from
    // an earlier test don't leak in.
    table = FakeTable();
    routines.setAllDefaults();
    routines.stats = {};
    cardBackCuts = 0;
    window = std::make_unique<Wsettings>(
        routines, Wsettings::Seams{[](int n) { return fakeBack(n); }, [this] { ++cardBackCuts; }});
  }

  void cleanup() { window.reset(); }

  void theWindowIsTheFixedSheet() {
    QCOMPARE(window->windowTitle(), QString(" Game Settings"));
    QCOMPARE(window->size(), QSize(615, 424));
    // Equal minimum and maximum sizes keep the sheet from being resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->windowModality(), Qt::WindowModal);
    QCOMPARE(window->property("blocksQuit").toBool(), true);
    QCOMPARE(control<QWidget>("PBdone")->geometry(), QRect(512, 389, 85, 20));
    QCOMPARE(slider()->geometry(), QRect(185, 346, 221, 24));
    // 32 designs; row r holds card back r + 1, so back 32 shows as row 31.
    QCOMPARE(backs()->count(), 32);
    QCOMPARE(backs()->item(0)->text(), QString("Sunburst (Default)"));
    QCOMPARE(backs()->item(31)->text(), QString("Vortex"));
  }

  void showingMirrorsEverySetting() {
    routines.game = 2;
    routines.grid = 4;
    routines.gKings = 6;
    routines.gSound = false;
    routines.gCheatWarning = false;
    routines.gDimUnplayables = false;
    routines.gAutoDeal = false;
    routines.gGiveUpWarning = false;
    routines.gShowStats = true;
    routines.gShuffle = false;
    routines.delaySpeed = 75;
    routines.gCardBackNumber = 32;
    showSheet();

    QCOMPARE(popup("PMdifficulty")->currentText(), QString("Easy"));
    QCOMPARE(popup("PMgridsize")->currentText(), QString("10 x 7"));
    QCOMPARE(popup("PMkingsstart")->currentText(), QString("Custom"));
    for (const char* name : {"CBsound", "CBcheatWarning", "CBdimUnplayables", "CBautoDeal",
                             "CBgiveUpWarning", "CBshuffle"}) {
      QVERIFY2(!box(name)->isChecked(), name);
    }
    QVERIFY(box("CBshowStats")->isChecked());
    // The slider shows 100 minus the delay, so a delay of 75 shows as 25.
    QCOMPARE(slider()->value(), 25);
    // With shuffling off, the slider is disabled and its slow and fast labels are hidden.
    QVERIFY(!slider()->isEnabled());
    QVERIFY(control<QLabel>("STslow")->isHidden());
    QVERIFY(control<QLabel>("STfast")->isHidden());
    QCOMPARE(backs()->currentRow(), 31);
    // Red 32 confirms that the sample shows back 32.
    QCOMPARE(sampleCentre(), QColor(32, 100, 200));
    QVERIFY(button("PBdone")->isEnabled());
    QVERIFY(!warningShown());
  }

  void startUpMirroringCoversTheSavedSettings() {
    routines.game = 2;
    routines.grid = 3;
    routines.gKings = 4;
    routines.delaySpeed = 0;
    routines.gSound = false;
    routines.gShuffle = false;
    routines.gCheatWarning = false;
    routines.gCardBackNumber = 7;
    routines.gAutoDeal = false;  // not mirrored: the box shows it at the next showing
    // Fills the popups, the slider, the boxes checked below and the card back, but not the
    // auto-deal box.
    window->mirrorSavedSettings();

    // For these three popups the index is the stored value minus 1: game 2 gives index 1, grid 3
    // gives 2, kings 4 gives 3.
    QCOMPARE(popup("PMdifficulty")->currentIndex(), 1);
    QCOMPARE(popup("PMgridsize")->currentIndex(), 2);
    QCOMPARE(popup("PMkingsstart")->currentIndex(), 3);
    // A delay of 0 shows as slider 100.
    QCOMPARE(slider()->value(), 100);
    QVERIFY(!box("CBsound")->isChecked());
    QVERIFY(!box("CBshuffle")->isChecked());
    QVERIFY(!box("CBcheatWarning")->isChecked());
    QVERIFY(!slider()->isEnabled());
    QCOMPARE(backs()->currentRow(), 6);
    QCOMPARE(sampleCentre(), QColor(7, 100, 200));
    QVERIFY(box("CBautoDeal")->isChecked());
  }

  void doneIsDisabledExactlyWhileAMainPopupDiffers() {
    showSheet();
    for (const char* name : {"PMdifficulty", "PMgridsize", "PMkingsstart"}) {
      // Any main popup off its stored value disables Done and shows the new-game warning; moving
      // it back enables Done again.
      popup(name)->setCurrentIndex(1);
      QVERIFY2(!button("PBdone")->isEnabled(), name);
      QVERIFY(warningShown());
      popup(name)->setCurrentIndex(0);
      QVERIFY(button("PBdone")->isEnabled());
      QVERIFY(!warningShown());
    }
    // Return cannot slip past a disabled Done.
    popup("PMgridsize")->setCurrentIndex(2);
    QTest::keyClick(backs(), Qt::Key_Return);
    QVERIFY(window->isVisible());
    // grid stays at its default 1, since Return did not apply the change.
    QCOMPARE(routines.grid, 1);
  }

  void doneStoresAllButTheMainSettings() {
    showSheet();
    box("CBsound")->setChecked(false);
    box("CBshowStats")->setChecked(true);
    box("CBshuffle")->setChecked(false);
    slider()->setValue(100);
    backs()->setCurrentRow(4);
    button("PBdone")->click();

    QVERIFY(!window->isVisible());
    QCOMPARE(routines.gSound, false);
    QCOMPARE(routines.gShowStats, true);
    QCOMPARE(routines.gShuffle, false);
    QCOMPARE(routines.gCheatWarning, true);
    QCOMPARE(routines.delaySpeed, 0);  // the hidden slider's value is stored too
    // Row 4 is stored as back 5.
    QCOMPARE(routines.gCardBackNumber, 5);
    QCOMPARE(cardBackCuts, 1);
    // Done is expected to rebuild the table once.
    QCOMPARE(table.rebuilds, 1);
    // game stays 1: the main settings need New Game.
    QCOMPARE(routines.game, 1);
    // The statistics are left untouched.
    QCOMPARE(routines.stats, velmoran::Statistics{});
  }

  void cancelStoresNothing() {
    showSheet();
    box("CBsound")->setChecked(false);
    slider()->setValue(0);
    backs()->setCurrentRow(9);
    popup("PMdifficulty")->setCurrentIndex(1);
    button("PBcancel")->click();

    QVERIFY(!window->isVisible());
    QCOMPARE(routines.gSound, true);
    // 40 is the default delay; the move of the slider to 0 was dropped.
    QCOMPARE(routines.delaySpeed, 40);
    QCOMPARE(routines.gCardBackNumber, 1);
    QCOMPARE(routines.game, 1);
    QCOMPARE(cardBackCuts, 0);

    showSheet();  // the next showing starts from the stored values again
    QVERIFY(box("CBsound")->isChecked());
    QCOMPARE(backs()->currentRow(), 0);
  }

  void newGameCountsTheOldGameThenAppliesEverything() {
    gameUnderWay();
    showSheet();
    popup("PMdifficulty")->setCurrentIndex(1);
    popup("PMgridsize")->setCurrentIndex(3);
    popup("PMkingsstart")->setCurrentIndex(4);
    box("CBautoDeal")->setChecked(false);
    slider()->setValue(30);
    backs()->setCurrentRow(2);
    table.answers = {true};
    button("PBnewGame")->click();

    QCOMPARE(table.questions, std::vector<std::string>{giveUp});
    // The loss is counted before the new settings apply, so it goes to the Standard totals and not
    // the Easy ones.
    QCOMPARE(routines.stats.losses, 1);  // counted as the Standard game it was
    QCOMPARE(routines.stats.easyLosses, 0);
    // Popup indexes 1, 3 and 4 become game 2, grid 4 and kings 5.
    QCOMPARE(routines.game, 2);
    QCOMPARE(routines.grid, 4);
    QCOMPARE(routines.gKings, 5);
    QCOMPARE(routines.gAutoDeal, false);
    // Slider 30 is stored as a delay of 100 - 30 = 70.
    QCOMPARE(routines.delaySpeed, 70);
    QCOMPARE(routines.gCardBackNumber, 3);
    QCOMPARE(routines.gDeckPtr, 1);  // the new game has started
    QCOMPARE(routines.gridMinX, 2);
    QVERIFY(!window->isVisible());
  }

  void newGameAnsweredNoChangesNothing() {
    gameUnderWay();
    showSheet();
    popup("PMdifficulty")->setCurrentIndex(1);
    box("CBsound")->setChecked(false);
    table.answers = {false};
    button("PBnewGame")->click();

    // Answering no keeps the sheet open, leaves every setting as stored, sound included, and
    // counts nothing.
    QCOMPARE(table.questions.size(), size_t{1});
    QVERIFY(window->isVisible());
    QCOMPARE(routines.game, 1);
    QCOMPARE(routines.gSound, true);
    QCOMPARE(routines.gDeckPtr, 9);
    QCOMPARE(routines.stats, velmoran::Statistics{});
  }

  void newGameAsksOnlyWhenTheBoxAndTheGameCallForIt() {
    struct Case {
      bool victory;
      bool globalWarning;
      bool boxTicked;
      int deckPtr;
      bool asks;
    };
    // In these cases only the box decides, whatever the global flag: ticked asks and unticked
    // doesn't, while a won game or a deck pointer of 1 or 0 doesn't ask.
    const Case cases[] = {
        {false, true, true, 9, true}, {false, false, true, 9, true}, {false, true, false, 9, false},
        {true, true, true, 9, false}, {false, true, true, 1, false}, {false, true, true, 0, false},
    };
    for (const Case& c : cases) {
      routines.setAllDefaults();
      table = FakeTable();
      table.answers = {true};
      routines.gVictory = c.victory;
      routines.gGiveUpWarning = c.globalWarning;
      routines.gDeckPtr = c.deckPtr;
      showSheet();
      box("CBgiveUpWarning")->setChecked(c.boxTicked);
      button("PBnewGame")->click();
      // Either way the new game starts, victory is cleared, and the box's state is stored as the
      // give-up warning.
      QCOMPARE(table.questions.size(), size_t{c.asks ? 1u : 0u});
      QCOMPARE(routines.gVictory, false);
      QCOMPARE(routines.gGiveUpWarning, c.boxTicked);
    }
  }

  void restoreDefaultsFillsTheControlsOnly() {
    routines.game = 2;
    routines.gSound = false;
    routines.gShowStats = true;
    routines.gShuffle = false;
    routines.delaySpeed = 90;
    routines.gCardBackNumber = 20;
    showSheet();

    // Answering no to the reset question leaves the controls as they were shown.
    table.answers = {false};
    button("PBdefaults")->click();
    QCOMPARE(table.questions, std::vector<std::string>{reset});
    QVERIFY(!box("CBsound")->isChecked());

    table.answers = {true};
    button("PBdefaults")->click();
    QCOMPARE(popup("PMdifficulty")->currentIndex(), 0);
    QVERIFY(box("CBsound")->isChecked());
    QVERIFY(!box("CBshowStats")->isChecked());
    QVERIFY(box("CBshuffle")->isChecked());
    QVERIFY(slider()->isEnabled());
    // The default delay of 40 shows as 60.
    QCOMPARE(slider()->value(), 60);
    QCOMPARE(backs()->currentRow(), 0);
    QCOMPARE(sampleCentre(), QColor(1, 100, 200));
    // The current game is Easy, so only New Game can apply the defaults.
    QVERIFY(!button("PBdone")->isEnabled());
    QVERIFY(warningShown());
    // The stored values are not changed yet.
    QCOMPARE(routines.gSound, false);
    QCOMPARE(routines.gCardBackNumber, 20);
  }

  // Restore defaults resets what the sheet shows; Done then stores the
  // factory settings, but not the instructions setting the sheet has no box for.
  void restoredDefaultsAreTheFactorySettingsOnDone() {
    routines.gSound = false;
    routines.gDimUnplayables = false;
    routines.gShowStats = true;
    routines.delaySpeed = 90;
    routines.gCardBackNumber = 20;
    routines.gAlwaysShowInstructions = false;
    showSheet();

    table.answers = {true};
    button("PBdefaults")->click();
    button("PBdone")->click();
    velmoran::Settings expected = velmoran::factorySettings();
    // The sheet has no box for always-show-instructions, so Done keeps the false set before
    // showing.
    expected.gAlwaysShowInstructions = false;
    QVERIFY(routines.settings() == expected);
  }

  void keysPushTheButtonsEvenFromTheList() {
    showSheet();
    backs()->setFocus();
    // C closes the sheet even with focus in the list; row 0 shows that the list's type-ahead
    // search did not take the key.
    QTest::keyClick(backs(), Qt::Key_C);
    QVERIFY(!window->isVisible());
    QCOMPARE(backs()->currentRow(), 0);  // the list did not search for "C..."

    // Period, Shift+>, Shift+W and Escape each close the sheet.
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_Period, Qt::NoModifier}, std::pair{Qt::Key_Greater, Qt::ShiftModifier},
          std::pair{Qt::Key_W, Qt::ShiftModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
      showSheet();
      QTest::keyClick(backs(), key, modifiers);
      QVERIFY(!window->isVisible());
    }

    showSheet();
    box("CBsound")->setChecked(false);
    // Return acts as Done, so the sound change is stored.
    QTest::keyClick(backs(), Qt::Key_Return);
    QVERIFY(!window->isVisible());
    QCOMPARE(routines.gSound, false);

    showSheet();
    QTest::keyClick(backs(), Qt::Key_N);
    QVERIFY(!window->isVisible());
    // N starts a new game, which resets the deck pointer to 1.
    QCOMPARE(routines.gDeckPtr, 1);
  }

  // Tab runs through the other options, the card backs, the main settings
  // and the buttons, and every showing starts at the movement box.
  void tabRunsThroughTheControlsInTheirOrder() {
    const QStringList order{"CBshuffle",    "CBcheatWarning",   "CBsound",         "CBshowStats",
                            "CBdimUnplayables", "CBgiveUpWarning", "CBautoDeal",   "SLdelay",
                            "LBcardBacks",  "PMgridsize",       "PMdifficulty",    "PMkingsstart",
                            "PBnewGame",    "PBcancel",         "PBdefaults",      "PBdone"};
    // Run twice: the second showing must start at CBshuffle again, even though the first one ended
    // with focus put on PMgridsize.
    for (int showing = 0; showing < 2; ++showing) {
      showSheet();
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window.get()));
      QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
      QStringList visited;
      for (int i = 0; i < order.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      QCOMPARE(visited, order);
      // After the last button, Tab wraps to the first control.
      QCOMPARE(QApplication::focusWidget()->objectName(), order.first());  // round again
      popup("PMgridsize")->setFocus();
      button("PBcancel")->click();
    }
  }

  void theSliderRunsFromSlowToFast() {
    // Pairs of delay and slider value: each pair sums to 100, and Done stores the delay back
    // unchanged.
    const std::pair<int, int> pairs[] = {{40, 60}, {0, 100}, {100, 0}};
    for (auto [delay, value] : pairs) {
      routines.delaySpeed = delay;
      showSheet();
      QCOMPARE(slider()->value(), value);
      button("PBdone")->click();
      QCOMPARE(routines.delaySpeed, delay);
    }
    box("CBshuffle")->setChecked(true);
    QVERIFY(slider()->isEnabled());
    box("CBshuffle")->setChecked(false);
    QVERIFY(!slider()->isEnabled());
    // STslow is hidden again while shuffling is off.
    QVERIFY(control<QLabel>("STslow")->isHidden());
  }

  void theCardBackListAlwaysKeepsARow() {
    showSheet();
    backs()->setCurrentRow(5);
    const QRect row = backs()->visualItemRect(backs()->item(5));
    // A Ctrl+click on the selected row, and clearSelection after it, both still leave one row
    // selected.
    QTest::mouseClick(backs()->viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
    QCOMPARE(backs()->selectedItems().size(), 1);
    backs()->clearSelection();
    QCOMPARE(backs()->selectedItems().size(), 1);
    QCOMPARE(backs()->currentRow(), 5);
    button("PBdone")->click();
    QCOMPARE(routines.gCardBackNumber, 6);

    routines.gCardBackNumber = 0;  // a number no design has
    showSheet();
    // An unknown back number falls to row 0 and is stored as 1 on Done.
    QCOMPARE(backs()->currentRow(), 0);
    button("PBdone")->click();
    QCOMPARE(routines.gCardBackNumber, 1);
  }

  void theSampleIsCentredOnBlack() {
    const QImage small = Wsettings::framedSample(fakeBack(3));
    // A 40 by 56 back is centred in a 90 by 126 black frame: (90-40)/2 = 25 and (126-56)/2 = 35,
    // so the back covers x 25..64 and y 35..90, with black just outside each corner.
    QCOMPARE(small.size(), QSize(90, 126));
    QCOMPARE(small.pixelColor(24, 34), QColor(Qt::black));
    QCOMPARE(small.pixelColor(25, 35), QColor(3, 100, 200));
    QCOMPARE(small.pixelColor(64, 90), QColor(3, 100, 200));
    QCOMPARE(small.pixelColor(65, 91), QColor(Qt::black));
    const QImage middle = Wsettings::framedSample(fakeBack(3, 45, 63));
    // For a 45 by 63 back, (90-45)/2 = 22.5: column 22 is black and column 23 has the back's
    // colour.
    QCOMPARE(middle.pixelColor(23, 32), QColor(3, 100, 200));
    QCOMPARE(middle.pixelColor(22, 32), QColor(Qt::black));
    const QImage large = Wsettings::framedSample(fakeBack(3, 90, 126));
    // A back the size of the frame leaves no black border, even at the corner.
    QCOMPARE(large.pixelColor(0, 0), QColor(3, 100, 200));
  }
};

QTEST_MAIN(WsettingsTest)
#include "tst_wsettings.moc"
