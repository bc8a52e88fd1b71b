#include "shell/UnplannedEndSave.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace velmoran {

namespace {

// Plain values only: they must still be there when exit() runs. The saver
// is read on any thread that tells of a broken display.
std::atomic<UnplannedEndSave*> saver = nullptr;
std::thread::id playingThread;
QtMessageHandler qtsOwnHandler = nullptr;

// Qt's last words before it ends the process for a display gone away.
bool tellsOfABrokenDisplay(const QString& message) {
  return message.startsWith(QLatin1String("The X11 connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection"));
}

// Held while the save runs.
std::timed_mutex saving;

// Told on another thread (Wayland's reader of the display's events), which
// ends the process as soon as this returns, while the playing thread may
// be told too: the save is asked of the playing thread, which Qt has not
// stopped, and waited for a while, as is a save that thread began itself.
void waitForTheSave() {
  constexpr std::chrono::seconds longestWait{1};
  if (saver && QCoreApplication::instance()) {
    auto saved = std::make_shared<std::promise<void>>();
    std::future<void> done = saved->get_future();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [saved] {
          UnplannedEndSave::saveNow();
          saved->set_value();
        },
        Qt::QueuedConnection);
    done.wait_for(longestWait);
  }
  if (saving.try_lock_for(longestWait)) saving.unlock();
}

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && tellsOfABrokenDisplay(message)) {
    if (std::this_thread::get_id() == playingThread)
      UnplannedEndSave::saveNow();
    else
      waitForTheSave();
  }
  if (qtsOwnHandler) qtsOwnHandler(type, context, message);
}

void listenOnce() {
  static const bool listening = [] {
    playingThread = std::this_thread::get_id();
    qtsOwnHandler = qInstallMessageHandler(onQtMessage);
    std::atexit(UnplannedEndSave::saveNow);
    return true;
  }();
  (void)listening;
}

}  // namespace

UnplannedEndSave::UnplannedEndSave(std::function<void()> save)
    : save_(std::move(save)) {
  listenOnce();
  saver = this;
}

UnplannedEndSave::~UnplannedEndSave() {
  UnplannedEndSave* self = this;
  saver.compare_exchange_strong(self, nullptr);
}

void UnplannedEndSave::saveNow() {
  if (std::this_thread::get_id() != playingThread) return;
  const std::lock_guard held(saving);
  if (UnplannedEndSave* once = saver.exchange(nullptr)) once->save_();
}

}  // namespace velmoran
