// Run with a raised font resolution and Qt's scaling off (QT_FONT_DPI,
// QT_ENABLE_HIGHDPI_SCALING=0), as on a desktop that sets Xft.dpi: the dialogs give their
// fonts in pixels, but the style's check boxes, frames and scroll bars grow
// with the resolution, and no text may be cut.
#include <QApplication>

#include "tests/dialogs/EveryDialog.h"

using namespace velmoran::testing;

namespace {

// The size a control's whole text takes in its font.
QSize textSize(const QWidget* control) {
  const auto* label = qobject_cast<const QLabel*>(control);
  if (label && label->wordWrap()) return {0, label->heightForWidth(label->width())};
  if (label) return label->sizeHint() - QSize(2 * label->margin(), 2 * label->margin());
  const QString text = control->property("text").toString();
  return control->fontMetrics()
      .boundingRect(QRect(0, 0, 2000, 2000), Qt::TextShowMnemonic, text)
      .size();
}

// The widest row of a list, and the room its rows have beside the scroll bar.
int widestRow(const QListWidget* list) { return list->sizeHintForColumn(0); }

}  // namespace

class TextFitsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTextIsWhole() {
    EveryDialog dialogs;
    QStringList cut;
    for (const auto& [name, window] : dialogs.windows) {
      for (QWidget* control : EveryDialog::textControls(window.get())) {
        const QSize need = textSize(control);
        const QSize room = EveryDialog::textRoom(control).size();
        const QString what =
            QString("%1: %2 \"%3\" needs %4x%5, has %6x%7")
                .arg(name, control->metaObject()->className(), control->property("text").toString())
                .arg(need.width())
                .arg(need.height())
                .arg(room.width())
                .arg(room.height());
        if (need.width() > room.width() || need.height() > room.height()) cut << what;
        if (!window->rect().contains(control->geometry())) cut << what + ", outside its window";
      }
      for (const QComboBox* popup : window->findChildren<QComboBox*>()) {
        if (popup->sizeHint().width() > popup->width())
          cut << QString("%1: %2 needs %3, has %4")
                     .arg(name, popup->objectName())
                     .arg(popup->sizeHint().width())
                     .arg(popup->width());
      }
      for (const QListWidget* list : window->findChildren<QListWidget*>()) {
        if (widestRow(list) > list->viewport()->width()) {
          cut << QString("%1: a row of %2 is %3 wide, the list shows %4")
                     .arg(name, list->objectName())
                     .arg(widestRow(list))
                     .arg(list->viewport()->width());
        }
      }
    }
    QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join('\n')));
  }
};

// Not QTEST_MAIN: it fixes the font resolution at 96.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TextFitsTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_text_fits.moc"
