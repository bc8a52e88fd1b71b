#pragma once

#include "engine/MainRoutines.h"
#include "engine/NullTable.h"
#include "engine/PrefsFile.h"
#include "tests/engine/SquarePlan.h"

namespace velmoran::testing {

// A deck whose Easy game, the kings in the hand, SquarePlan wins: the one
// the first shuffle of a fixed seed gives.
inline auto deckThePlanWins() {
  NullTable none;
  SystemRandom seeded(1);
  MainRoutines dealer(none, seeded);
  dealer.setAllDefaults();
  dealer.newGame();
  return dealer.gDeck;
}

// An Easy game played quietly up to its winning move, which is returned
// to be played.
inline SquarePlan::HandMove playUpToTheWinningMove(MainRoutines& r) {
  r.setAllDefaults();
  r.game = easyRules;
  r.gKings = kingsCustom;
  r.gCheatWarning = r.gShuffle = r.gSound = false;
  r.newGame();
  r.gDeck = deckThePlanWins();

  SquarePlan plan(r);
  for (int moves = 0; moves < 300; ++moves) {
    if (const auto move = plan.choose()) {
      const std::string before = prefsText(r);
      r.dropCard(move->card, move->fromColumn, handRow, move->to.first, move->to.second);
      if (r.gVictory) {
        applyPrefsText(r, before);
        return *move;
      }
    } else if (const auto slot = plan.freeSlot()) {
      r.deal();
    }
  }
  return {};
}

}  // namespace velmoran::testing
