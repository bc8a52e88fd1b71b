// The settings window's controls, each at its place in the fixed-size window.
// Controls are children of the window itself (not of the framing panels), so
// the coordinates below are window coordinates; later controls lie on top.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <array>

#include "dialogs/PictureView.h"
#include "dialogs/ReadableColour.h"
#include "dialogs/settings/Wsettings.h"
#include "engine/CardBacks.h"

namespace velmoran {

namespace {

// Sized in pixels, not points, so text keeps its size relative to controls placed in pixels.
QFont pixelFont(int pixels, bool bold = false) {
  QFont font;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// A fontPixels of 0 leaves the widget's inherited font. The frame, picture view, slider and
// warning label rely on this. The same typed pointer is returned so callers keep the concrete
// type.
template <typename W>
W* place(W* widget, const char* name, int left, int top, int width, int height, int fontPixels) {
  widget->setObjectName(name);
  widget->setGeometry(left, top, width, height);
  if (fontPixels > 0) widget->setFont(pixelFont(fontPixels));
  return widget;
}

// A panel with a single tab serves as a titled frame around its group.
QTabWidget* framePanel(QWidget* window, const char* name, const QString& title, QRect rect) {
  auto* panel =
      place(new QTabWidget(window), name, rect.x(), rect.y(), rect.width(), rect.height(), 12);
  // The tab supplies only the title; its page stays empty because the grouped controls are
  // children of the window.
  panel->addTab(new QWidget(panel), title);
  // Neither the panel nor its tab bar takes focus, so Tab never stops on a frame.
  panel->setFocusPolicy(Qt::NoFocus);
  panel->tabBar()->setFocusPolicy(Qt::NoFocus);
  return panel;
}

// The colour a panel is drawn in at a point of the window, as its style
// draws it (a tab panel is shaded apart from the window).
QColor colourOf(QWidget* panel, QPoint inWindow) {
  // grab takes panel coordinates. The warning label at (25, 150) in a panel at (16, 12) is sampled
  // at (9, 138).
  const QPoint at = inWindow - panel->pos();
  return panel->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
}

QComboBox* popup(QWidget* window, const char* name, QRect rect, const QStringList& rows) {
  auto* box =
      place(new QComboBox(window), name, rect.x(), rect.y(), rect.width(), rect.height(), 13);
  // A row's index is its position in rows; in the difficulty popup "Standard" is 0 and "Easy" is
  // 1.
  box->addItems(rows);
  return box;
}

QLabel* label(QWidget* window, const char* name, const QString& text, QRect rect, int pixels,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* text_ = place(new QLabel(text, window), name, rect.x(), rect.y(), rect.width(),
                      rect.height(), pixels);
  text_->setAlignment(align);
  return text_;
}

QCheckBox* checkBox(QWidget* window, const char* name, const QString& text, QRect rect) {
  return place(new QCheckBox(text, window), name, rect.x(), rect.y(), rect.width(), rect.height(),
               13);
}

QPushButton* button(QWidget* window, const char* name, const QString& text, QRect rect) {
  auto* push = place(new QPushButton(text, window), name, rect.x(), rect.y(), rect.width(),
                     rect.height(), 13);
  // Without auto-default, a focused button does not become the default, so Enter keeps going to
  // Done.
  push->setAutoDefault(false);
  return push;
}

}  // namespace

// orderTabStops needs every control pointer, so it runs after all builders.
void Wsettings::buildControls() {
  buildMainSettings();
  buildCardBacks();
  buildOtherOptions();
  buildButtons();
  orderTabStops();
}

// Tab runs through the panels from the bottom one up, then the buttons; the
// labels and the sample take no focus, so Tab passes over them.
void Wsettings::orderTabStops() {
  const std::array<QWidget*, 16> order{
      // Other options
      CBshuffle, CBcheatWarning, CBsound, CBshowStats, CBdimUnplayables, CBgiveUpWarning,
      CBautoDeal, SLdelay,
      // Card backs
      LBcardBacks,
      // Main settings
      PMgridsize, PMdifficulty, PMkingsstart,
      // Buttons
      PBnewGame, PBcancel, PBdefaults, PBdone};
  // Each widget is chained to the next: fifteen calls for sixteen widgets.
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Wsettings::buildMainSettings() {
  framePanel(this, "TabPanel1", "Main Settings", {16, 12, 282, 175});
  label(this, "StaticText5", "Difficulty:", {31, 53, 95, 20}, 13);
  PMdifficulty = popup(this, "PMdifficulty", {129, 52, 145, 20}, {"Standard", "Easy"});
  label(this, "StaticText4", "Grid Size:", {31, 83, 95, 20}, 13);
  PMgridsize =
      popup(this, "PMgridsize", {129, 82, 145, 20}, {"12 x 9", "10 x 9", "12 x 7", "10 x 7"});
  label(this, "StaticText6", "Kings Start In:", {31, 113, 95, 20}, 13);
  PMkingsstart =
      popup(this, "PMkingsstart", {129, 112, 145, 20},
            {"Center", "Staggered Pairs", "Corners", "Inset Corners", "Random", "Custom"});

  // A pixel size of 0 sets no font here; the bold 10-pixel font follows. The explicit newline
  // fixes where the text breaks.
  STnewGameWarning = label(this, "STnewGameWarning",
                           "The changes made to these main settings\nrequire starting a new game.",
                           {25, 150, 261, 30}, 0, Qt::AlignCenter);
  STnewGameWarning->setFont(pixelFont(10, true));
  STnewGameWarning->setWordWrap(true);
  // Must follow creation of TabPanel1, whose colour it samples.
  colourNewGameWarning();
}

// Red, made lighter when the desktop's palette is dark.
void Wsettings::colourNewGameWarning() {
  QPalette warning = STnewGameWarning->palette();
  const QColor behind =
      colourOf(findChild<QTabWidget*>("TabPanel1"), STnewGameWarning->geometry().topLeft());
  warning.setColor(QPalette::WindowText, look::readableOn(QColor(188, 4, 17), behind));
  STnewGameWarning->setPalette(warning);
}

void Wsettings::buildCardBacks() {
  framePanel(this, "TabPanel2", "Card Backs", {315, 12, 282, 175});

  // The frame is 2 pixels larger than the sample on every side (2 + 90 + 2 = 94 wide), giving a
  // black border.
  auto* frame = place(new QFrame(this), "Rectangle1", 332, 45, 94, 130, 0);
  frame->setStyleSheet("background: black; border: 1px solid black;");

  CVshowCardBack = place(new PictureView(this), "CVshowCardBack", 334, 47, 90, 126, 0);
  // The lambda reads chosenCardBack() each time it is called, so the picture follows the current
  // choice rather than the one at build time.
  CVshowCardBack->setSource(
      [this](qreal ratio) { return framedSample(cardBack(chosenCardBack()), ratio); });

  LBcardBacks = place(new QListWidget(this), "LBcardBacks", 434, 45, 145, 130, 13);
  for (const CardBackDesign& design : cardBackDesigns) {
    // The name is converted with its explicit size, so it need not end in a null. Row i therefore
    // names design i of cardBackDesigns.
    LBcardBacks->addItem(QString::fromUtf8(design.name.data(), design.name.size()));
  }
  LBcardBacks->setSelectionMode(QAbstractItemView::SingleSelection);
  LBcardBacks->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  LBcardBacks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Wsettings::buildOtherOptions() {
  // This one panel spans the window's width; its two checkbox columns start at x 49 and 329.
  framePanel(this, "TabPanel3", "Other Options", {16, 199, 581, 175});
  CBsound = checkBox(this, "CBsound", "Play sounds", {49, 233, 240, 18});
  CBcheatWarning =
      checkBox(this, "CBcheatWarning", "Warn before cheating", {49, 258, 240, 18});
  CBdimUnplayables =
      checkBox(this, "CBdimUnplayables", "Dim unplayable cards", {49, 283, 240, 18});
  CBautoDeal = checkBox(this, "CBautoDeal", "Automatically deal cards", {329, 233, 240, 20});
  CBgiveUpWarning =
      checkBox(this, "CBgiveUpWarning", "Warn before giving up", {329, 258, 240, 20});
  CBshowStats =
      checkBox(this, "CBshowStats", "Show statistics after each game", {329, 283, 240, 18});
  CBshuffle = checkBox(this, "CBshuffle", "Show card shuffling and other movement",
                       {154, 320, 288, 20});

  // Right-aligned, so "Slow" ends at 179, just before the slider starts at 185.
  STslow = label(this, "STslow", "Slow", {119, 346, 60, 16}, 10, Qt::AlignRight | Qt::AlignVCenter);
  SLdelay = place(new QSlider(Qt::Horizontal, this), "SLdelay", 185, 346, 221, 24, 0);
  SLdelay->setRange(0, 100);
  SLdelay->setSingleStep(1);
  // Over the 0..100 range, five page steps cross the whole slider.
  SLdelay->setPageStep(20);
  // With tracking off, valueChanged is emitted only when the handle is released, not while
  // dragging.
  SLdelay->setTracking(false);
  // Starts at 413, just past the slider's right end at 406.
  STfast = label(this, "STfast", "Fast", {413, 346, 60, 16}, 10);
}

void Wsettings::buildButtons() {
  PBdefaults = button(this, "PBdefaults", "Restore defaults", {20, 389, 135, 20});
  PBcancel = button(this, "PBcancel", "Cancel", {319, 389, 85, 20});
  PBnewGame = button(this, "PBnewGame", "New Game", {415, 389, 85, 20});
  PBdone = button(this, "PBdone", "Done", {512, 389, 85, 20});
  // Done is the button Enter activates.
  PBdone->setDefault(true);
}

}  // namespace velmoran
