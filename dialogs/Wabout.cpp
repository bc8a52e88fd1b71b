/*
 * The about box: a fixed 500 by 170 window with the game's picture as its backdrop, the version
 * text, two links and two buttons. Done, Escape and a close from the window manager all go through
 * reject, which asks for the main window. Instructions asks for the instructions instead. The
 * dialog deletes itself once it is closed.
 */
#include "dialogs/Wabout.h"

#include <QLabel>
#include <QPushButton>

#include "dialogs/DialogLook.h"
#include "dialogs/DialogPictures.h"
#include "dialogs/FitText.h"
#include "dialogs/TakesKeyboard.h"
#include "dialogs/URLcanvas.h"

namespace velmoran {

Wabout::Wabout(QWidget* parent) : QDialog(parent, look::fixedDialogFlags()) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("About Velmoran"));
  setModal(true);
  setFixedSize(500, 170);
  look::markBlocksQuit(this);
  look::keepLightLook(this);

  StaticText1 = new QLabel(look::versionLabelText(), this);
  StaticText1->setGeometry(183, 87, 303, 34);
  StaticText1->setFont(look::systemFont(11));
  StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  PBdone = new QPushButton(QStringLiteral("Done"), this);
  PBdone->setGeometry(388, 141, 100, 20);
  PBdone->setFont(look::systemFont(12));
  PBdone->setDefault(true);

  PBinstructions = new QPushButton(QStringLiteral("Instructions"), this);
  PBinstructions->setGeometry(388, 112, 100, 20);
  PBinstructions->setFont(look::systemFont(12));
  PBinstructions->setAutoDefault(false);  // Return always means Done

  CVweb = makeLink(QStringLiteral("velmoran.example"), webTarget, 124);
  CVemail = makeLink(mailAddress, QStringLiteral("mailto:") + mailAddress, 142);

  // Run after every control exists, so each one is grown from its final place.
  look::growToFitTexts(this);

  takeKeyboardWhenShown(this, PBdone);
  connect(PBdone, &QPushButton::clicked, this, &Wabout::reject);
  connect(PBinstructions, &QPushButton::clicked, this, &Wabout::PBinstructions_Action);
}

// Every link gets the same left edge, size, colours and font; only its text, target and top
// differ. The email link's target is its text with mailto: in front.
URLcanvas* Wabout::makeLink(const QString& text, const QString& target, int top) {
  auto* link = new URLcanvas(this);
  link->setGeometry(183, top, 170, 18);
  link->URLtext = text;
  link->URLlinkColor = QColor(0, 0, 255);
  link->URLclickColor = QColor(255, 0, 0);
  link->URLfont = QStringLiteral("Geneva");
  link->URLsize = 10;
  link->URLtarget = target;
  return link;
}

void Wabout::reject() {
  emit mainWindowWanted();
  QDialog::reject();
}

void Wabout::PBinstructions_Action() {
  // Hidden first, so that close finds the dialog invisible and does not run reject, which would
  // also ask for the main window.
  hide();
  emit instructionsWanted();
  close();
}

void Wabout::paintEvent(QPaintEvent*) { look::paintBackdrop(this); }

}  // namespace velmoran
