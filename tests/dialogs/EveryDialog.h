#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/Wabout.h"
#include "dialogs/Wcheat.h"
#include "dialogs/Wsplash.h"
#include "dialogs/Wstats.h"
#include "dialogs/help/HelpDiagrams.h"
#include "dialogs/help/WindowDiagrams.h"
#include "dialogs/help/Winstructions.h"
#include "dialogs/settings/Wsettings.h"
#include "tests/dialogs/GameFixture.h"

namespace velmoran::testing {

// Every dialog of the game, built with sample values and shown: the about
// box, the splash, the statistics, the cheat warning, the settings sheet
// with its red note showing, and the help window at a topic with a diagram.
struct EveryDialog {
  GameFixture game;
  std::vector<std::pair<QString, std::unique_ptr<QWidget>>> windows;

  EveryDialog() {
    registerHelpDiagrams();
    game.routines.stats = {12, 3, 140, 7, 0, 1};
    add("about", new Wabout);
    add("splash", new Wsplash(game.routines));
    auto* stats = new Wstats(game.routines, nullptr);
    stats->updateDisplay();
    add("statistics", stats);
    auto* cheat = new Wcheat(game.routines, nullptr);
    cheat->setMessage(
        "Dealing more cards when you still have playable cards in your hand is "
        "considered \"cheating\".");
    add("cheat warning", cheat);
    auto* settings = new Wsettings(game.routines, {sampleCardBack(), {}});
    settings->showCurrentValues();
    settings->findChild<QComboBox*>("PMkingsstart")->setCurrentIndex(2);
    add("settings", settings);
    auto* help = new Winstructions(game.routines);
    help->setAttribute(Qt::WA_DeleteOnClose, false);
    add("help", help);
  }

  ~EveryDialog() {
    // The splash ends (and would close itself) when it goes.
    for (auto& [name, window] : windows) window->hide();
  }

  QWidget* window(const QString& name) const {
    for (const auto& [shown, window] : windows)
      if (shown == name) return window.get();
    return nullptr;
  }

  // The room a control's style leaves for its text.
  static QRect textRoom(const QWidget* control) {
    QStyleOptionButton option;
    option.initFrom(control);
    if (qobject_cast<const QPushButton*>(control))
      return control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control);
    if (qobject_cast<const QCheckBox*>(control))
      return control->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, control);
    return control->contentsRect();
  }

  // Every visible control of a window that shows a text of its own.
  static std::vector<QWidget*> textControls(QWidget* window) {
    std::vector<QWidget*> found;
    for (QWidget* child : window->findChildren<QWidget*>()) {
      if (!child->isVisibleTo(window)) continue;
      const auto* label = qobject_cast<QLabel*>(child);
      const auto* button = qobject_cast<QAbstractButton*>(child);
      if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty()))
        found.push_back(child);
    }
    return found;
  }

 private:
  void add(const QString& name, QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    windows.emplace_back(name, window);
  }
};

}  // namespace velmoran::testing
