// The game on a Wayland desktop with no X server: Debian's weston on its
// headless back end, which draws into memory and takes screenshots.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr auto socketName = "wl-desktop-session";

// The files a running program has mapped.
QByteArray mappedFiles(qint64 pid) {
  QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
  return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// The pixels of a screenshot that pass a test.
template <typename Test>
qsizetype pixelsWhere(const QImage& image, Test test) {
  qsizetype count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += test(QColor(image.pixel(x, y)));
  return count;
}

// The board's panel is woven of a deep blue, which the compositor's own
// backdrop and panel lack; the instructions window's topics and text are
// on white, which the main window lacks.
bool showsBoardAndInstructions(const QImage& screen) {
  const auto boardBlue = [](const QColor& c) {
    return c.blue() > 80 && c.blue() > c.red() + 40 && c.blue() > c.green() + 30;
  };
  const auto paperWhite = [](const QColor& c) { return c == Qt::white; };
  return pixelsWhere(screen, boardBlue) > 40000 && pixelsWhere(screen, paperWhite) > 40000;
}

}  // namespace

class WaylandSessionTest : public QObject {
  Q_OBJECT

  QTemporaryDir runtimeDir_;  // made private (0700), as a session's is
  QProcess compositor_;

  QProcessEnvironment sessionEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
      env.remove(name);
    env.insert("XDG_RUNTIME_DIR", runtimeDir_.path());
    env.insert("WAYLAND_DISPLAY", socketName);
    return env;
  }

  // The screen as the compositor shows it now (its debug protocol lets a
  // client take it).
  QImage screenshot() const {
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setProcessEnvironment(sessionEnvironment());
    shooter.setWorkingDirectory(folder.path());
    shooter.start("weston-screenshooter", {});
    if (!shooter.waitForFinished(10000)) return {};
    const QStringList shots = QDir(folder.path()).entryList({"*.png"});
    return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.first()));
  }

 private slots:
  void initTestCase() {
    if (QStandardPaths::findExecutable("weston").isEmpty())
      QSKIP("no Wayland compositor to start here (weston)");
    compositor_.setProcessEnvironment(sessionEnvironment());
    compositor_.setProcessChannelMode(QProcess::MergedChannels);
    compositor_.start("weston", {"--backend=headless-backend.so", "--use-pixman", "--debug",
                                 "--no-config", "--idle-time=0", "--width=1280", "--height=1024",
                                 QStringLiteral("--socket=%1").arg(socketName)});
    QVERIFY(compositor_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtimeDir_.filePath(socketName)), 20000);
  }

  void cleanupTestCase() {
    compositor_.terminate();
    compositor_.waitForFinished();
  }

  // It opens on Wayland itself, shows its board and, as on a first start,
  // the instructions beside it; asked to end, it saves and quits.
  void theGamePlaysOnWaylandWithoutAnXServer() {
    QTemporaryDir config;
    QProcessEnvironment env = sessionEnvironment();
    env.insert("QT_QPA_PLATFORM", "wayland");
    env.insert("XDG_CONFIG_HOME", config.path());
    QProcess game;
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(VELMORAN_EXECUTABLE_PATH), {});
    QVERIFY(game.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(mappedFiles(game.processId()).contains("libqwayland"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(showsBoardAndInstructions(screenshot()), 30000);
    game.terminate();
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QVERIFY(QFile::exists(config.filePath("Velmoran Preferences")));
  }
};

QTEST_GUILESS_MAIN(WaylandSessionTest)
#include "WaylandSessionTest.moc"
