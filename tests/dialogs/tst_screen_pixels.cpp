// Run on a scaled screen (QT_SCALE_FACTOR 1.5, or a screen of ratio 2 beside
// one of ratio 1): every picture of the dialogs is drawn at the screen's own
// pixels and keeps its logical size.
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QWindow>

#include "assets/Assets.h"
#include "dialogs/PictureView.h"
#include "resources/Panels.h"
#include "tests/dialogs/EveryDialog.h"

using namespace velmoran;
using namespace velmoran::testing;

namespace {

const QStringList diagrams{"PXbooks",        "PXhand",           "PXshiftclick",
                           "PXorphan",       "PXcheat",          "PXstats",
                           "PXsettingsmenu", "PXnewgameoptions", "PXcardbacksettings",
                           "PXotheroptions", "PXconflict"};

const QStringList windowDiagrams{
    "PXcheat",       "PXstats", "PXsettingsmenu", "PXnewgameoptions", "PXcardbacksettings",
    "PXotheroptions"};

qreal screenRatio() { return qApp->devicePixelRatio(); }

// The share of the opaque pixels of a drawing that a grab shows unchanged,
// the grab and the drawing both at device pixels.
qreal shareShown(const QImage& grab, const QImage& drawing, QPoint at = {}) {
  int opaque = 0, same = 0;
  for (int y = 0; y < drawing.height(); ++y) {
    for (int x = 0; x < drawing.width(); ++x) {
      const QColor drawn = drawing.pixelColor(x, y);
      if (drawn.alpha() < 255) continue;
      ++opaque;
      const QColor shown = grab.pixelColor(at + QPoint(x, y));
      same += std::abs(shown.red() - drawn.red()) + std::abs(shown.green() - drawn.green()) +
                  std::abs(shown.blue() - drawn.blue()) <=
              6;
    }
  }
  return opaque ? qreal(same) / opaque : 0;
}

// The share of aligned 2 x 2 blocks of one colour: 1 for a picture drawn at
// half the pixels and doubled.
qreal doubledShare(const QImage& picture) {
  int blocks = 0, plain = 0;
  for (int y = 0; y + 1 < picture.height(); y += 2) {
    for (int x = 0; x + 1 < picture.width(); x += 2) {
      const QRgb p = picture.pixel(x, y);
      ++blocks;
      plain += p == picture.pixel(x + 1, y) && p == picture.pixel(x, y + 1) &&
               p == picture.pixel(x + 1, y + 1);
    }
  }
  return qreal(plain) / blocks;
}

QSizeF logicalSize(const QImage& picture) { return picture.deviceIndependentSize(); }

// How far a picture drawn for the screen strays from the same picture at
// one device pixel per logical one, brought to that picture's pixels: the
// mean difference of a channel, from 0 to 255.
qreal strayFrom(const QImage& plain, const QImage& scaled) {
  const QImage brought =
      scaled.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(plain.format());
  qint64 difference = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const QColor a = plain.pixelColor(x, y), b = brought.pixelColor(x, y);
      difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue()) + std::abs(a.alpha() - b.alpha());
    }
  }
  return difference / (4.0 * plain.width() * plain.height());
}

}  // namespace

class ScreenPixelsTest : public QObject {
  Q_OBJECT

  EveryDialog dialogs;

 private slots:
  void theScreenIsScaled() { QVERIFY(screenRatio() > 1); }

  // The about box and the splash show the backdrop drawn for the screen.
  void backdropsAreDrawnAtTheScreensPixels() {
    const QImage backdrop = art::drawAboutBox(screenRatio());
    for (const char* name : {"about", "splash"}) {
      const QImage shown = dialogs.window(name)->grab().toImage();
      // The fan of cards and the name, where no control lies.
      const QRect free(QPoint(0, 0), QSize(180, 80) * screenRatio());
      QVERIFY2(shareShown(shown, backdrop.copy(free)) > 0.99, name);
    }
    QCOMPARE(dialogs.window("about")->grab().size(), QSize(500, 170) * screenRatio());
  }

  void iconsAreDrawnAtTheScreensPixels() {
    const QImage icon = art::drawIcon(screenRatio());
    auto* stats = static_cast<Wstats*>(dialogs.window("statistics"));
    auto* cheat = static_cast<Wcheat*>(dialogs.window("cheat warning"));
    for (PictureView* view : {stats->Canvas2, cheat->CVicon}) {
      QVERIFY(shareShown(view->grab().toImage(), icon) > 0.99);
    }
  }

  // A back drawn for the screen shows in the sample pixel for pixel: here
  // one of stripes one device pixel wide.
  void theCardBackSampleIsDrawnAtTheScreensPixels() {
    GameFixture game;
    const qreal ratio = screenRatio();
    auto stripes = [ratio](int) {
      QImage back((QSizeF(40, 56) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
      for (int x = 0; x < back.width(); ++x)
        for (int y = 0; y < back.height(); ++y)
          back.setPixel(x, y, x % 2 ? 0xffffffff : 0xff0000ff);
      back.setDevicePixelRatio(ratio);
      return back;
    };
    Wsettings settings(game.routines, {stripes, {}});
    settings.showCurrentValues();
    const QImage sample = settings.findChild<QWidget*>("CVshowCardBack")->grab().toImage();
    QCOMPARE(sample.size(), QSize(90, 126) * ratio);
    const QImage back = stripes(1);
    const QPoint at = (QPointF(25, 35) * ratio).toPoint();
    QVERIFY(shareShown(sample, back.copy(QRect(QPoint(2, 2), back.size() - QSize(4, 4))),
                       at + QPoint(2, 2)) > 0.99);
  }

  // Every help diagram carries the screen's pixels and the logical size it
  // has on a screen that is not scaled; the board diagrams are drawn
  // anew, not doubled.
  void diagramsKeepTheirLogicalSize() {
    for (const QString& name : diagrams) {
      const QImage plain = assets::picture(name.toStdString(), 1);
      const QImage scaled = assets::picture(name.toStdString(), screenRatio());
      QCOMPARE(scaled.devicePixelRatio(), screenRatio());
      // Within two pixels: a piece whose side is not a whole number of
      // device pixels is rounded to one.
      const QSizeF difference = logicalSize(scaled) - logicalSize(plain);
      QVERIFY2(std::abs(difference.width()) < 2 && std::abs(difference.height()) < 2,
               qPrintable(QString("%1: %2x%3 logical pixels, %4x%5 unscaled")
                              .arg(name)
                              .arg(logicalSize(scaled).width())
                              .arg(logicalSize(scaled).height())
                              .arg(logicalSize(plain).width())
                              .arg(logicalSize(plain).height())));
      if (screenRatio() == 2) QVERIFY2(doubledShare(scaled) < 0.95, qPrintable(name));
      // The same picture, whole: a window drawn smaller to fit is not cut.
      // Board diagrams stray further, their cards drawn with more detail.
      QVERIFY2(strayFrom(plain, scaled) < (windowDiagrams.contains(name) ? 8 : 15),
               qPrintable(name));
    }
    // The help window shows them so.
    auto* help = static_cast<Winstructions*>(dialogs.window("help"));
    help->findChild<QListWidget*>("LBcontents")->setCurrentRow(7);
    const QImage shown = help->findChild<QWidget*>("CVinstructionDiagrams")->grab().toImage();
    const QImage menu = assets::picture("PXsettingsmenu", screenRatio());
    const int left = (435 - qRound(logicalSize(menu).width())) / 2 * screenRatio();
    QVERIFY(shareShown(shown, menu, {left, 0}) > 0.99);
  }

  // Moved to a screen of another ratio, a window shows its pictures drawn
  // for that one.
  void picturesFollowTheirWindowsScreen() {
    QScreen* other = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
      if (screen->devicePixelRatio() != screenRatio()) other = screen;
    if (!other) QSKIP("a single screen");
    const qreal ratio = other->devicePixelRatio();
    auto* about = dialogs.window("about");
    auto* stats = static_cast<Wstats*>(dialogs.window("statistics"));
    for (QWidget* window : {about, static_cast<QWidget*>(stats)}) {
      window->windowHandle()->setScreen(other);
      window->move(other->geometry().topLeft() + QPoint(40, 40));
    }
    QTRY_COMPARE(about->devicePixelRatioF(), ratio);
    QTRY_COMPARE(stats->devicePixelRatioF(), ratio);
    const QRect free(QPoint(0, 0), QSize(180, 80) * ratio);
    QVERIFY(shareShown(about->grab().toImage(), art::drawAboutBox(ratio).copy(free)) > 0.99);
    QVERIFY(shareShown(stats->Canvas2->grab().toImage(), art::drawIcon(ratio)) > 0.99);
  }
};

QTEST_MAIN(ScreenPixelsTest)
#include "tst_screen_pixels.moc"
