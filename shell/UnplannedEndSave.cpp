#include "shell/UnplannedEndSave.h"

#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <thread>
#include <utility>

namespace velmoran {

namespace {

// Plain values only: they must still be there when exit() runs.
UnplannedEndSave* saver = nullptr;
std::thread::id playingThread;
QtMessageHandler qtsOwnHandler = nullptr;

// Qt's last words before it ends the process for a display gone away.
bool tellsOfABrokenDisplay(const QString& message) {
  return message.startsWith(QLatin1String("The X11 connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection"));
}

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && tellsOfABrokenDisplay(message)) UnplannedEndSave::saveNow();
  if (qtsOwnHandler) qtsOwnHandler(type, context, message);
}

void listenOnce() {
  static const bool listening = [] {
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
  playingThread = std::this_thread::get_id();
  saver = this;
}

UnplannedEndSave::~UnplannedEndSave() {
  if (saver == this) saver = nullptr;
}

void UnplannedEndSave::saveNow() {
  if (!saver || std::this_thread::get_id() != playingThread) return;
  std::exchange(saver, nullptr)->save_();
}

}  // namespace velmoran
