// The game installed as a desktop's package would install it, into a
// folder of the test's own: checked with the desktop's own validators and
// started from there.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "shell/DesktopIdentity.h"

using namespace velmoran;

namespace {

// Runs a program to its end; its output when it fails.
QByteArray failureOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(120000)) return program.toUtf8() + " did not finish";
  const QByteArray said = process.readAll();
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? QByteArray()
                                                                                 : said;
}

// The value of a key of a desktop entry, as the launcher writes it.
QString entryValue(const QString& launcher, const QString& key) {
  QFile file(launcher);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(key + '=')) return line.mid(key.size() + 1);
  }
  return {};
}

// The files a running program has mapped.
QByteArray mappedFiles(qint64 pid) {
  QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
  return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

}  // namespace

class InstallTest : public QObject {
  Q_OBJECT

  QTemporaryDir prefix_;

  QString installed(const QString& path) const { return prefix_.filePath(path); }

 private slots:
  // A component is named so that the build's install_manifest.txt, which
  // lists what a real install put in place for its removal, is left alone.
  void initTestCase() {
    QVERIFY(prefix_.isValid());
    const QByteArray failure =
        failureOf(QStringLiteral(VELMORAN_CMAKE_COMMAND),
                  {"--install", VELMORAN_BUILD_DIR, "--prefix", prefix_.path(), "--component",
                   "Unspecified"});
    QVERIFY2(failure.isEmpty(), failure.constData());
  }

  void theLauncherAndTheMetainfoValidate() {
    for (const char* tool : {"desktop-file-validate", "appstreamcli"})
      if (QStandardPaths::findExecutable(tool).isEmpty())
        QSKIP("the desktop's validators are not installed here (desktop-file-utils, appstream)");
    const QStringList launchers = QDir(installed("share/applications")).entryList({"*.desktop"});
    const QStringList metainfo = QDir(installed("share/metainfo")).entryList({"*.metainfo.xml"});
    QCOMPARE(launchers.size(), 1);
    QCOMPARE(metainfo.size(), 1);
    QByteArray failure = failureOf("desktop-file-validate",
                                   {installed("share/applications/" + launchers.first())});
    QVERIFY2(failure.isEmpty(), failure.constData());
    failure = failureOf("appstreamcli",
                        {"validate", "--no-net", installed("share/metainfo/" + metainfo.first())});
    QVERIFY2(failure.isEmpty(), failure.constData());
    QVERIFY(QFile::exists(installed("share/man/man6/velmoran.6")));
  }

  // Each size is drawn for itself: a transparent square with the cards in
  // the middle.
  void theIconIsInTheThemeAtEverySize() {
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
      const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png")
                                      .arg(side)
                                      .arg(QGuiApplication::desktopFileName())));
      QCOMPARE(icon.size(), QSize(side, side));
      QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
      QCOMPARE(qAlpha(icon.pixel(side / 2, side / 2)), 255);
    }
  }

  // What the running game calls itself is what its launcher names: the
  // desktop file, the icon and, on X11, the windows' class.
  void theGameNamesItselfAsItsLauncherDoes() {
    const QString launcher =
        installed("share/applications/" + QGuiApplication::desktopFileName() + ".desktop");
    QVERIFY2(QFile::exists(launcher), qPrintable(launcher));
    QCOMPARE(entryValue(launcher, "Icon"), QGuiApplication::desktopFileName());
    QCOMPARE(entryValue(launcher, "StartupWMClass"), QGuiApplication::applicationName());
    QVERIFY(QGuiApplication::windowIcon().availableSizes().size() > 1);
  }

  // The modules loaded while the game runs come from the installed folder,
  // not from the build that made them.
  void theInstalledGameRunsWithItsModules() {
    QTemporaryDir config, runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(installed("bin/velmoran"), {});
    QVERIFY(game.waitForStarted());
    const QByteArray sound = QFile::encodeName(installed("lib/velmoran/velmoran_sound_output.so"));
    const QByteArray link = QFile::encodeName(installed("lib/velmoran/velmoran_instance_link.so"));
    QTRY_VERIFY_WITH_TIMEOUT(mappedFiles(game.processId()).contains(sound) &&
                                 mappedFiles(game.processId()).contains(link),
                             20000);
    game.terminate();
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitCode(), 0);
    QVERIFY(QFile::exists(config.filePath("Velmoran Preferences")));
  }
};

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  declareDesktopIdentity();
  declareWindowIcon();
  InstallTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "InstallTest.moc"
