#include "shell/DesktopIdentity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

namespace velmoran {

void declareDesktopIdentity() {
  QGuiApplication::setApplicationName(QStringLiteral("Velmoran"));
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMORAN_APP_ID));
}

void declareWindowIcon() {
  // The icon theme's pictures of the game's icon, built in as resources
  // named after their side; each is read when a window first needs it.
  QIcon icon;
  for (const QFileInfo& picture : QDir(QStringLiteral(":/app-icon")).entryInfoList()) {
    const int side = picture.baseName().toInt();
    icon.addFile(picture.filePath(), QSize(side, side));
  }
  QGuiApplication::setWindowIcon(icon);
}

}  // namespace velmoran
