// Under a dark desktop palette every text the dialogs show reads on what is
// actually behind it (4.5:1 at least), as measured on their pictures.
#include <QApplication>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <cmath>
#include <map>

#include "dialogs/ReadableColour.h"
#include "dialogs/URLcanvas.h"
#include "tests/dialogs/EveryDialog.h"

using namespace velmoran;
using namespace velmoran::testing;

namespace {

// A palette like the dark themes of the desktops (Adwaita dark, qt6ct's).
QPalette darkPalette() {
  const QColor window(53, 53, 53), text(238, 238, 236), base(42, 42, 42);
  QPalette dark(text, window, window.lighter(150), window.darker(150), window.darker(120), text,
                Qt::white, base, window);
  dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

// The most common colour of a part of a picture: what the text there is on.
QColor background(const QImage& shot, QRect part) {
  std::map<QRgb, int> counts;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) ++counts[shot.pixel(x, y)];
  return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                           return a.second < b.second;
                         })->first);
}

// The contrast of the text in a part of a picture with its background: the
// pixel that stands out most, the core of a stroke.
qreal textContrast(const QImage& shot, QRect part) {
  part &= shot.rect();
  const QColor behind = background(shot, part);
  qreal most = 1;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x)
      most = std::max(most, look::contrast(shot.pixelColor(x, y), behind));
  return most;
}

// Where a control draws its text, in its window.
QRect textPart(QWidget* control, QWidget* window) {
  QRect part = EveryDialog::textRoom(control);
  // Only where a label's text lies: a label may reach under a neighbour.
  if (const auto* label = qobject_cast<QLabel*>(control)) {
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    part = label->fontMetrics().boundingRect(part, flags, label->text());
  }
  return part.translated(control->mapTo(window, QPoint()));
}

// A style whose own palette is the dark one too, as a desktop theme's is.
class DarkStyle : public QProxyStyle {
 public:
  DarkStyle() : QProxyStyle("fusion") {}
  QPalette standardPalette() const override { return darkPalette(); }
};

}  // namespace

class DarkPaletteTest : public QObject {
  Q_OBJECT

  EveryDialog dialogs;

  void readable(QWidget* window, QRect part, const QString& what) {
    const qreal measured = textContrast(window->grab().toImage(), part);
    QVERIFY2(measured >= 4.5, qPrintable(QString("%1: %2:1").arg(what).arg(measured, 0, 'f', 2)));
  }

 private slots:
  void everyTextReads() {
    for (const auto& [name, window] : dialogs.windows) {
      for (QWidget* control : EveryDialog::textControls(window.get())) {
        readable(window.get(), textPart(control, window.get()),
                 name + ": " + control->property("text").toString());
      }
      for (URLcanvas* link : window->findChildren<URLcanvas*>())
        readable(window.get(), link->geometry(), name + ": " + link->URLtext);
    }
  }

  // The help window's captions lie on its own background.
  void diagramCaptionsRead() {
    QWidget* help = dialogs.window("help");
    help->findChild<QListWidget*>("LBcontents")->setCurrentRow(0);
    const QWidget* canvas = help->findChild<QWidget*>("CVinstructionDiagrams");
    readable(help, QRect(canvas->mapTo(help, QPoint()), QSize(canvas->width(), 18)), "caption");
  }

  // The topic text follows the palette as the topic list beside it does.
  void theDetailsBoxIsLikeTheTopics() {
    QWidget* help = dialogs.window("help");
    const QImage shot = help->grab().toImage();
    auto inside = [help](const char* name) {
      const QWidget* box = help->findChild<QWidget*>(name);
      return QRect(box->mapTo(help, QPoint()), box->size()).adjusted(4, 4, -20, -4);
    };
    QCOMPARE(background(shot, inside("EFinstructions")), background(shot, inside("LBcontents")));
  }

  // The desktop turns light while the windows are open: the texts the
  // dialogs colour themselves follow it.
  void aNewPaletteReachesTheOpenWindows() {
    QApplication::setPalette(QPalette(QColor(239, 239, 239)));
    QTest::qWait(0);
    QWidget* help = dialogs.window("help");
    help->findChild<QListWidget*>("LBcontents")->setCurrentRow(0);  // drawn while dark
    const QWidget* canvas = help->findChild<QWidget*>("CVinstructionDiagrams");
    readable(help, QRect(canvas->mapTo(help, QPoint()), QSize(canvas->width(), 18)), "caption");
    QWidget* settings = dialogs.window("settings");
    QWidget* note = settings->findChild<QLabel*>("STnewGameWarning");
    // The note is coloured again once its panels have the new palette: a
    // posted step later, not necessarily within the first pass of events.
    QTRY_VERIFY(textContrast(settings->grab().toImage(), textPart(note, settings)) >= 4.5);
    QApplication::setPalette(darkPalette());
  }

  // The about box and the splash keep the light look of their own backdrop:
  // no dark button stands on the cream.
  void theBackdropsKeepTheirLook() {
    for (const char* name : {"about", "splash"}) {
      QWidget* window = dialogs.window(name);
      const QImage shot = window->grab().toImage();
      for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        const QRect face(button->mapTo(window, QPoint()), button->size());
        const QImage inside = shot.copy(face.adjusted(3, 3, -3, -3));
        const QColor average =
            inside.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
        QVERIFY2(look::contrast(average, Qt::black) > 10, qPrintable(button->text()));
      }
    }
  }
};

// The palette is the desktop's before any window or picture is made.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(new DarkStyle);
  QApplication::setPalette(darkPalette());
  DarkPaletteTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_dark_palette.moc"
