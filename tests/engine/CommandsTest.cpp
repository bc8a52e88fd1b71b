// The changes windows ask of the game, and what the game announces.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/PrefsFile.h"
#include "tests/engine/DeckThePlanWins.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/SquarePlan.h"

namespace velmoran::testing {
namespace {

const std::string giveUpQuestion =
    "askYesNo Really give up on the current game?\n\nThere is no undo available.";

class CommandsTest : public EngineTest {
 protected:
  // A Standard game with cards dealt from the deck: worth the question.
  void gameUnderWay() {
    quiet();
    g.newGame();
    g.gDeckPtr = 9;
    table.clear();
  }
};

// The menu's New Game and the settings sheet's ask the same question by the
// same rule; the sheet's rule follows the sheet's own warning box.
TEST_F(CommandsTest, BothNewGamesAskTheSameQuestionByTheSameRule) {
  gameUnderWay();
  table.yesNoAnswers = {false, false};
  EXPECT_TRUE(g.newGameCommand());
  EXPECT_FALSE(g.giveUpForNewGame(2, 3, 4, true));
  EXPECT_EQ(table.only("askYesNo"), (std::vector<std::string>{giveUpQuestion, giveUpQuestion}));

  g.gGiveUpWarning = true;
  table.clear();
  EXPECT_TRUE(g.giveUpForNewGame(1, 1, 1, false));  // the box unticked: no question
  EXPECT_EQ(table.count("askYesNo"), 0);

  for (auto [victory, deckPtr] : {std::pair{true, 9}, std::pair{false, 1}}) {
    g.gVictory = victory;
    g.gDeckPtr = deckPtr;
    g.gGameCounts = true;
    EXPECT_TRUE(g.giveUpForNewGame(1, 1, 1, true));
    EXPECT_FALSE(g.gVictory);
  }
  EXPECT_EQ(table.count("askYesNo"), 0);  // a won game or one with no deal yet
}

TEST_F(CommandsTest, DecliningToGiveUpChangesNothing) {
  gameUnderWay();
  const Board board = g.gPlayingGrid;
  table.yesNoAnswers = {false};
  EXPECT_FALSE(g.giveUpForNewGame(2, 4, 5, true));
  EXPECT_EQ(g.game, 1);
  EXPECT_EQ(g.grid, 1);
  EXPECT_EQ(g.gKings, 1);
  EXPECT_TRUE(g.gGameCounts);
  EXPECT_EQ(g.stats, Statistics{});
  EXPECT_EQ(g.gPlayingGrid, board);
  EXPECT_EQ(table.events, (std::vector<std::string>{giveUpQuestion}));
}

// The game given up counts under the difficulty it was played with; the
// three main settings change only after it is counted.
TEST_F(CommandsTest, GivingUpCountsTheOldGameThenTakesTheNewSettings) {
  gameUnderWay();
  g.gVictory = false;
  EXPECT_TRUE(g.giveUpForNewGame(2, 4, 5, true));
  EXPECT_EQ(g.stats, (Statistics{.losses = 1}));
  EXPECT_EQ(g.game, 2);
  EXPECT_EQ(g.grid, 4);
  EXPECT_EQ(g.gKings, 5);
  EXPECT_EQ(table.events,
            (std::vector<std::string>{giveUpQuestion, "statsChanged", "settingsChanged"}));
  table.clear();
  g.newGame();
  EXPECT_EQ(g.gridMaxX - g.gridMinX + 1, 10);  // the new game is laid out 10 x 7
  EXPECT_EQ(g.gridMaxY - g.gridMinY + 1, 7);
  EXPECT_EQ(table.events.back(), "gameChanged");
}

TEST_F(CommandsTest, WindowCommandsChangeTheirStateAndSaySo) {
  g.stats = {1, 2, 3, 4, 5, 6};
  g.clearStatistics();
  EXPECT_EQ(g.stats, Statistics{});

  g.neverWarnAboutCheating();
  EXPECT_FALSE(g.gCheatWarning);

  g.setAlwaysShowInstructions(false);
  EXPECT_FALSE(g.gAlwaysShowInstructions);
  g.setAlwaysShowInstructions(true);
  EXPECT_TRUE(g.gAlwaysShowInstructions);
  EXPECT_EQ(table.events, (std::vector<std::string>{"statsChanged", "settingsChanged",
                                                    "settingsChanged", "settingsChanged"}));

  table.clear();
  g.setCardSize(52, 73);
  EXPECT_EQ(g.cardwidth, 52);
  EXPECT_EQ(g.cardheight, 73);
  EXPECT_TRUE(table.events.empty());
}

// Whatever turns Undo on or off is announced once it is done.
TEST_F(CommandsTest, EveryChangeOfUndoIsAnnounced) {
  gameUnderWay();
  g.updateUndo();
  EXPECT_EQ(table.events, (std::vector<std::string>{"gameChanged"}));
  EXPECT_TRUE(g.gUndoOk);
  table.clear();
  EXPECT_FALSE(g.editUndo());
  EXPECT_FALSE(g.gUndoOk);
  EXPECT_EQ(table.count("gameChanged"), 1);
}

// Keeps what a save for a desktop that is ending writes: the file's text
// of the game as it stood when each command ended.
struct MoveEnds final : StateListener {
  explicit MoveEnds(const MainRoutines& game) : game(game) {}
  void onSettingsChanged() override {}
  void onStatisticsChanged() override {}
  void onGameStateChanged() override {}
  void onMoveEnded() override { texts.push_back(prefsText(game)); }
  const MainRoutines& game;
  std::vector<std::string> texts;
};

// Every kind of command ends by telling of it once, with the game whole:
// what a save for an ending desktop then writes is what Quit would write.
// An Easy game, the kings in the hand, is played to its win; then a
// Standard book chain, both New Games and the settings' commands.
TEST_F(CommandsTest, EveryCommandEndsWithTheGameAQuitWouldSave) {
  MoveEnds moveEnds(g);
  g.setListener(moveEnds);
  std::map<std::string, int> kinds;
  auto check = [&](const std::string& kind, const std::function<void()>& command) {
    moveEnds.texts.clear();
    command();
    ++kinds[kind];
    EXPECT_EQ(moveEnds.texts, std::vector<std::string>{prefsText(g)}) << kind;
  };
  quiet();
  g.game = easyRules;
  g.gKings = kingsCustom;
  g.gCheatWarning = false;
  check("the first game", [&] { g.deal(); });
  g.gDeck = deckThePlanWins();

  SquarePlan plan(g);
  bool undone = false, undonePastADeal = false;
  for (int steps = 0; steps < 400 && !g.gVictory; ++steps) {
    if (const auto move = plan.choose()) {
      if (!kinds["a refused drop"] && !isKing(move->card)) {
        check("a refused drop", [&] {
          EXPECT_EQ(g.dropCard(move->card, move->fromColumn, handRow, g.gridMaxX, g.gridMaxY),
                    DropResult::Refused);
        });
      }
      const int books = g.gNumBooks, deck = g.gDeckPtr;
      check("a drop", [&] {
        g.dropCard(move->card, move->fromColumn, handRow, move->to.first, move->to.second);
      });
      if (g.gVictory) ++kinds["the win"];
      if (g.gNumBooks > books) ++kinds["a book"];
      if (g.gDeckPtr > deck) ++kinds["an automatic deal"];
      if (!undone && g.moveNumber > 1) {
        check("undo", [&] { EXPECT_FALSE(g.editUndo()); });
        undone = true;
      }
    } else if (plan.freeSlot()) {
      check("a deal", [&] { g.deal(); });
      if (!undonePastADeal && g.moveNumber > 0) {
        // Taken back and played again, the game goes on as before.
        check("undo past a deal", [&] { EXPECT_FALSE(g.editUndo()); });
        undonePastADeal = true;
      }
    }
  }
  EXPECT_EQ(g.gNumBooks, booksToWin);

  g.game = standardRules;
  for (int x = 1; x <= gridAreaColumns; ++x)
    for (int y = 1; y <= gridAreaRows; ++y) put(emptyCode, x, y);
  for (int s = 0; s < 4; ++s) {
    if (s < 3) put(cardOf(s, 1), 2 + s % 2, 2 + s / 2);  // the aces wait for their last card
    put(cardOf(s, 2), 6 + s % 2, 6 + s / 2);              // the twos, complete, for theirs
  }
  put(cardOf(3, 1), firstHandColumn, handRow);
  g.gNumBooks = 0;
  g.gVictory = false;
  check("a book chain", [&] {
    EXPECT_EQ(g.dropCard(cardOf(3, 1), firstHandColumn, handRow, 3, 3), DropResult::Played);
  });
  EXPECT_EQ(g.gNumBooks, 2);

  check("New Game", [&] { EXPECT_FALSE(g.newGameCommand()); });
  check("the settings sheet's New Game", [&] {
    Settings chosen = g.settings();
    chosen.game = easyRules;
    EXPECT_TRUE(g.giveUpForNewGame(chosen.game, chosen.grid, chosen.gKings, false));
    g.applySettings(chosen);
    g.newGame();
  });
  check("a setting", [&] {
    Settings chosen = g.settings();
    chosen.gSound = true;
    g.applySettings(chosen);
  });
  check("statistics cleared", [&] { g.clearStatistics(); });
  check("the instructions box", [&] { g.setAlwaysShowInstructions(false); });
  check("no more cheat warnings", [&] { g.neverWarnAboutCheating(); });
  for (const char* kind : {"a drop", "a refused drop", "a book", "the win", "a deal",
                           "an automatic deal", "undo", "undo past a deal"})
    EXPECT_GT(kinds[kind], 0) << kind;
}

}  // namespace
}  // namespace velmoran::testing
