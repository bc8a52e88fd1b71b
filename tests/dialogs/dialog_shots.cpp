// Shows one dialog on a real display for a look or a screenshot:
// dialog_shots cheat|cheat-ticked|stats|splash|about|settings|help [topic row]
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include "tests/dialogs/GameFixture.h"
#include "dialogs/Wabout.h"
#include "dialogs/Wcheat.h"
#include "dialogs/Wsplash.h"
#include "dialogs/Wstats.h"
#include "dialogs/help/HelpDiagrams.h"
#include "dialogs/help/WindowDiagrams.h"
#include "dialogs/help/Winstructions.h"
#include "dialogs/settings/Wsettings.h"

using namespace velmoran;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  testing::GameFixture game;
  game.routines.stats = {12, 3, 140, 7, 0, 1};
  // With no argument the about box is shown; any name not matched below also falls through to it.
  const QString which = argc > 1 ? argv[1] : "about";
  QWidget* window = nullptr;
  // A prefix test, so both "cheat" and "cheat-ticked" build the same sheet and differ only in its
  // box.
  if (which.startsWith("cheat")) {
    auto* sheet = new Wcheat(game.routines, nullptr);
    sheet->setMessage(
        "Playing from the hand when there are orphaned cards in the grid is "
        "considered \"cheating\".");
    sheet->CBalwaysCheat->setChecked(which == "cheat-ticked");
    window = sheet;
  } else if (which == "stats") {
    auto* stats = new Wstats(game.routines, nullptr);
    stats->updateDisplay();
    window = stats;
  } else if (which == "settings") {
    // The sample back is drawn at the application's device pixel ratio, so on a scaled screen it
    // shows at the screen's own pixels.
    auto* settings = new Wsettings(game.routines, {sampleCardBack(app.devicePixelRatio()), {}});
    settings->showCurrentValues();
    settings->findChild<QComboBox*>("PMkingsstart")->setCurrentIndex(2);
    window = settings;
  } else if (which == "help") {
    // The diagrams are registered before the help window is built.
    registerHelpDiagrams();
    auto* help = new Winstructions(game.routines);
    // The third argument picks the topic row; without it, or when atoi finds no number, row 0 is
    // shown.
    help->findChild<QListWidget*>("LBcontents")->setCurrentRow(argc > 2 ? atoi(argv[2]) : 0);
    window = help;
  } else if (which == "splash") {
    window = new Wsplash(game.routines);
  } else {
    window = new Wabout;
  }
  window->move(100, 100);
  window->show();
  // Runs until the last window closes or the application quits.
  return QApplication::exec();
}
