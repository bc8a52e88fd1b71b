/*
 * Shrinks help diagrams to fit the help window's canvas and registers each diagram's maker under
 * its asset name. fitFactor gives the one scale for both sides, and fitDiagram redraws a picture
 * at that size for a given device pixel ratio.
 */
#include "dialogs/help/HelpDiagrams.h"

#include <algorithm>

#include "dialogs/help/WindowDiagrams.h"
#include "assets/Assets.h"

namespace velmoran {

qreal fitFactor(QSizeF size) {
  // The factor is capped at 1, so pictures only ever shrink. For example, 870 x 195 gives min(1,
  // 0.5, 1) = 0.5, and both sides halve.
  return std::min(
      {1.0, diagramLimit.width() / size.width(), diagramLimit.height() / size.height()});
}

QImage fitDiagram(const QImage& picture, qreal devicePixelRatio) {
  const QSizeF size = picture.deviceIndependentSize() * fitFactor(picture.deviceIndependentSize());
  // A picture that already fits and carries the wanted ratio is returned as it is, with no
  // rescaling.
  if (size == picture.deviceIndependentSize() && picture.devicePixelRatio() == devicePixelRatio) {
    return picture;
  }
  // The pixel size is the logical size times the ratio. Ignoring the aspect ratio keeps the
  // proportions anyway, since both sides were scaled by the same factor.
  QImage fitted = picture.scaled((size * devicePixelRatio).toSize(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
  fitted.setDevicePixelRatio(devicePixelRatio);
  return fitted;
}

void registerHelpDiagrams() {
  assets::registerPicture("PXbooks", booksDiagram);
  assets::registerPicture("PXhand", handDiagram);
  assets::registerPicture("PXshiftclick", legalPlacesDiagram);
  assets::registerPicture("PXorphan", orphanDiagram);
  assets::registerPicture("PXcheat", cheatDiagram);
  assets::registerPicture("PXstats", statsDiagram);
  assets::registerPicture("PXsettingsmenu", settingsMenuDiagram);
  assets::registerPicture("PXnewgameoptions", newGameOptionsDiagram);
  assets::registerPicture("PXcardbacksettings", cardBackSettingsDiagram);
  assets::registerPicture("PXotheroptions", otherOptionsDiagram);
  assets::registerPicture("PXconflict", conflictDiagram);
}

}  // namespace velmoran
