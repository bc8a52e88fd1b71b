// Help diagrams that show the game's own windows: each is the real window,
// built with sample values and drawn off the screen.
#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QPainter>

#include "dialogs/Wcheat.h"
#include "dialogs/Wstats.h"
#include "dialogs/help/HelpDiagrams.h"
#include "dialogs/help/WindowDiagrams.h"
#include "dialogs/settings/Wsettings.h"
#include "engine/MainRoutines.h"
#include "engine/NullTable.h"
#include "engine/RandomSource.h"

namespace velmoran {

namespace {

// Game state with factory settings for windows that are only looked at.
struct SampleGame {
  NullTable table;
  SystemRandom random{1};
  MainRoutines routines{table, random};
  SampleGame() { routines.setAllDefaults(); }
};

// A part of a window drawn off the screen at a screen's pixels, as small
// as the help window's canvas needs: drawn at the smaller size, not drawn
// and then shrunk.
QImage drawn(QWidget& window, QRect part, qreal devicePixelRatio) {
  const qreal fit = fitFactor(part.size());
  QImage picture((QSizeF(part.size()) * fit * devicePixelRatio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(devicePixelRatio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(fit, fit);
  window.render(&painter, QPoint(), QRegion(part));
  return picture;
}

QImage drawn(QWidget& window, qreal devicePixelRatio) {
  return drawn(window, window.rect(), devicePixelRatio);
}

// The settings window with factory settings, the card backs drawn as on
// the table.
QImage settingsPart(qreal devicePixelRatio, QRect part,
                    const std::function<void(QWidget&)>& adjust = {}) {
  SampleGame sample;
  Wsettings window(sample.routines, {sampleCardBack(devicePixelRatio), {}});
  window.showCurrentValues();
  if (adjust) adjust(window);
  return drawn(window, part, devicePixelRatio);
}

}  // namespace

QImage newGameOptionsDiagram(qreal devicePixelRatio) {
  // A main setting changed from the current game's: the red note shows.
  return settingsPart(devicePixelRatio, {16, 12, 282, 175}, [](QWidget& window) {
    window.findChild<QComboBox*>("PMkingsstart")->setCurrentIndex(2);
  });
}

QImage cardBackSettingsDiagram(qreal devicePixelRatio) {
  return settingsPart(devicePixelRatio, {315, 12, 282, 175}, [](QWidget& window) {
    auto* list = window.findChild<QListWidget*>("LBcardBacks");
    list->setCurrentRow(2);
  });
}

QImage otherOptionsDiagram(qreal devicePixelRatio) {
  return settingsPart(devicePixelRatio, {16, 199, 581, 175});
}

QImage cheatDiagram(qreal devicePixelRatio) {
  SampleGame sample;
  Wcheat window(sample.routines, nullptr);
  window.setMessage(
      "Dealing more cards when you still have playable cards in your hand is considered "
      "\"cheating\".");
  return drawn(window, devicePixelRatio);
}

QImage statsDiagram(qreal devicePixelRatio) {
  SampleGame sample;
  sample.routines.stats = {12, 3, 7, 20, 1, 4};
  Wstats window(sample.routines, nullptr);
  window.updateDisplay();
  return drawn(window, devicePixelRatio);
}

// The Settings menu as the menu bar shows it, with the factory settings ticked.
QImage settingsMenuDiagram(qreal devicePixelRatio) {
  QMenu menu;
  menu.addAction("All Game Settings...")->setShortcut(QKeySequence("Ctrl+G"));
  menu.addSeparator();
  auto toggle = [&menu](const char* text, bool on, const char* shortcut = nullptr) {
    QAction* item = menu.addAction(text);
    item->setCheckable(true);
    item->setChecked(on);
    if (shortcut) item->setShortcut(QKeySequence(shortcut));
  };
  toggle("Sound", true, "Ctrl+D");
  menu.addSeparator();
  toggle("Warn Before Cheating", true);
  toggle("Warn Before Giving Up", true);
  menu.addSeparator();
  toggle("Dim Unplayable Cards", true);
  toggle("Show Shuffling, Etc.", true);
  toggle("Automatically Deal", true);
  toggle("Show Stats Automatically", false);
  menu.setActiveAction(menu.actions().first());
  menu.adjustSize();
  return drawn(menu, devicePixelRatio);
}

}  // namespace velmoran
