#pragma once

#include <functional>

namespace velmoran {

// Saves when the process ends without the game's own quit. When the
// connection to the display breaks (the X server or the Wayland compositor
// ends: a crash, or a desktop that logs out by ending it), Qt says so and
// ends the process on the spot (with exit() on X11; on Wayland from its
// thread that reads the display's events): no event loop, window or
// destructor of the game runs again. The save runs on Qt's notice of the
// broken connection, before anything is torn down, or else as exit()
// runs; once, and only on the thread that plays, the first to make one of
// these: a notice on another thread asks it of that one and waits for it,
// as that thread may end the process. It may use nothing of Qt's and ask
// nobody anything. The instance made last is the one that saves, while it
// lives.
class UnplannedEndSave {
 public:
  explicit UnplannedEndSave(std::function<void()> save);
  ~UnplannedEndSave();
  UnplannedEndSave(const UnplannedEndSave&) = delete;
  UnplannedEndSave& operator=(const UnplannedEndSave&) = delete;

  // Runs the save of the instance alive, once; on other threads nothing.
  static void saveNow();

 private:
  std::function<void()> save_;
};

}  // namespace velmoran
