#pragma once

#include <QGuiApplication>

namespace velmoran {

// Whether the program places its own windows on the screen. A Wayland
// compositor places every window itself and ignores a program's moves, so
// there the game leaves placement to it and asks only for sizes.
inline bool programPlacesWindows() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace velmoran
