/*
 * A window-modal sheet that warns before a cheat and asks whether to go ahead. ask builds a fresh
 * sheet, sets its reason, runs it until it is answered and reads the answer from exec's result.
 * Only the Cheat button accepts the sheet. With the tick box set, Cheat also tells the game
 * commands never to warn again. Ticking the box disables Don't Cheat.
 */
#include "dialogs/Wcheat.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "dialogs/DialogLook.h"
#include "dialogs/DialogPictures.h"
#include "dialogs/FitText.h"
#include "dialogs/PictureView.h"
#include "dialogs/TakesKeyboard.h"

namespace velmoran {

// Only the Cheat button accepts the sheet; every other way out rejects it.
bool Wcheat::ask(QWidget* parent, GameCommands& commands, const QString& reason) {
  auto* sheet = new Wcheat(commands, parent);
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  sheet->setMessage(reason);
  return sheet->exec() == QDialog::Accepted;
}

Wcheat::Wcheat(GameCommands& commands, QWidget* parent)
    : QDialog(parent, look::fixedDialogFlags()), commands_(commands) {
  setWindowTitle(QStringLiteral("Cheat Warning"));
  // Blocks only the parent's window, not the whole application.
  setWindowModality(Qt::WindowModal);
  setFixedSize(402, 124);
  look::markBlocksQuit(this);

  PBdontCheat = new QPushButton(dontCheatAnswer, this);
  PBdontCheat->setGeometry(297, 90, 90, 20);
  PBdontCheat->setFont(look::systemFont(12));
  PBdontCheat->setDefault(true);

  PBcheat = new QPushButton(cheatAnswer, this);
  PBcheat->setGeometry(212, 90, 69, 20);
  PBcheat->setFont(look::systemFont(12));
  PBcheat->setAutoDefault(false);  // Return always means the default answer

  CBalwaysCheat = new QCheckBox(QStringLiteral("Never warn about cheating"), this);
  CBalwaysCheat->setGeometry(12, 90, 193, 20);
  CBalwaysCheat->setFont(look::systemFont(10));

  CVicon = new PictureView(this);
  CVicon->setGeometry(33, 18, 46, 61);
  // The emblem function itself is the source, so the view draws it anew for each screen ratio.
  CVicon->setSource(look::emblem);

  STcheatMessage = new QLabel(QStringLiteral("(message)"), this);
  STcheatMessage->setGeometry(103, 18, 284, 61);
  STcheatMessage->setFont(look::systemFont(12, true));
  STcheatMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  STcheatMessage->setWordWrap(true);

  look::growToFitTexts(this);

  connect(PBcheat, &QPushButton::clicked, this, &Wcheat::PBcheat_Action);
  connect(PBdontCheat, &QPushButton::clicked, this, &Wcheat::PBdontCheat_Action);
  connect(CBalwaysCheat, &QCheckBox::toggled, this, &Wcheat::CBalwaysCheat_Action);
  takeKeyboardWhenShown(this, PBdontCheat);
}

void Wcheat::setMessage(const QString& reason) { STcheatMessage->setText(reason); }

void Wcheat::PBcheat_Action() {
  // The tick is acted on only here: ticking it and then leaving the sheet any other way changes no
  // setting.
  if (CBalwaysCheat->isChecked()) commands_.neverWarnAboutCheating();
  accept();
}

// Don't Cheat ends in reject like every other way out, so ask returns false.
void Wcheat::PBdontCheat_Action() { reject(); }

// While "Never warn about cheating" is ticked the only answer left is "Cheat"
// (closing the sheet any other way still means "Don't Cheat").
void Wcheat::CBalwaysCheat_Action(bool ticked) { PBdontCheat->setEnabled(!ticked); }

}  // namespace velmoran
