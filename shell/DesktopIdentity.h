#pragma once

namespace velmoran {

// Names the game to the desktop as its installed launcher does, so that a
// panel, a task switcher or a Wayland compositor matches its windows to the
// launcher: the application's name (on X11, its windows' class) and the
// desktop file name.
void declareDesktopIdentity();

// Gives every window, those already shown too, the game's icon at several
// sizes.
void declareWindowIcon();

}  // namespace velmoran
