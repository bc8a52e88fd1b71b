#pragma once

namespace velmoran {

// Names the game to the desktop as its installed launcher does, so that a
// panel, a task switcher or a Wayland compositor matches its windows to the
// launcher: the application's name (on X11, its windows' class), the
// desktop file name and the icon every window carries, at several sizes.
void declareDesktopIdentity();

}  // namespace velmoran
