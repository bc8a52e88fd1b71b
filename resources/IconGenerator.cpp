// Writes the game's icon for the desktop's icon theme at the sizes asked:
//   velmoran_icon_generator FOLDER NAME SIDE...
// writes FOLDER/<side>x<side>/apps/NAME.png for each side.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "resources/AppIcon.h"

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);  // the card faces are drawn with fonts
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s FOLDER NAME SIDE...\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]), name = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    const int side = std::atoi(argv[i]);
    const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(side);
    const QString file = sizeFolder + '/' + name + ".png";
    if (!QDir().mkpath(sizeFolder) || !velmoran::art::drawAppIcon(side).save(file)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
