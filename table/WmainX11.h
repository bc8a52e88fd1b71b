#pragma once

#include <QSize>
#include <cstdint>
#include <optional>

class QWidget;

namespace velmoran::x11 {

// Whether a mouse button is held anywhere on the screen, such as on the
// window's frame while the window manager resizes the window: the program
// itself receives no events of that press. Empty when not on X11.
std::optional<bool> mouseButtonHeld();

// Asks the window manager to keep the window's size beyond its base size in
// the proportion of one step, so that dragging a single edge still moves
// from one whole board to the next; an empty step takes the proportion
// back. Does nothing when not on X11.
void keepStepProportions(const QWidget& window, QSize step);

// The proportion declared for a step, width to height. It is a hair under
// the step's own, because a window manager works out the height from the
// width and truncates: this way it lands on the step, never a pixel short
// of it, and the hair stays under a pixel across the largest window.
struct StepProportion {
  uint32_t across, down;
};
StepProportion stepProportion(QSize step);

}  // namespace velmoran::x11
