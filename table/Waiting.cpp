#include "table/Waiting.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "table/InputHold.h"

namespace velmoran {

namespace {

using Clock = std::chrono::steady_clock;

// The longest the clock goes unlooked at in a wait, so that a quit that
// comes in the middle of one ends it soon.
constexpr std::chrono::milliseconds longestStep{10};

// A quit hurries every pause, also those a held button does not cut short.
bool hurried() { return InputHold::instance().quitUnderWay(); }

// Runs the event loop until the timer fires; Qt timers count whole
// milliseconds, so the caller loops on the clock for the remainder.
void runEventLoopFor(std::chrono::milliseconds step) {
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(step);
  loop.exec();
}

}  // namespace

void waitFor(std::chrono::microseconds duration) {
  const BusyScope busy;
  const Clock::time_point end = Clock::now() + duration;
  QCoreApplication::processEvents();
  for (Clock::time_point now = Clock::now(); now < end && !hurried(); now = Clock::now()) {
    runEventLoopFor(std::min(std::chrono::ceil<std::chrono::milliseconds>(end - now), longestStep));
  }
}

void waitWhile(const std::function<bool()>& stillWaiting, std::chrono::milliseconds limit) {
  constexpr std::chrono::milliseconds step{5};
  const BusyScope busy;
  const Clock::time_point end = Clock::now() + limit;
  while (stillWaiting() && Clock::now() < end && !hurried()) waitFor(step);
}

}  // namespace velmoran
