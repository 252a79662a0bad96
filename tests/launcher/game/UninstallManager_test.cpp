// The uninstall: its states and progress, and the game folder as a trust boundary. Every
// hostile row runs against a sentinel tree (the user's home, the launcher's folder and an
// outside folder) whose every name, kind, link target and byte must be the same afterwards.

#include "IsolatedUserEnvironment.h"
#include "TreeFingerprint.h"
#include "game/LauncherManager.h"
#include "game/UninstallManager.h"
#include "services/ConfigManager.h"
#include "services/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <thread>
#include <unistd.h>

using Quillon::Settings;

namespace {

// Creates parent folders and truncates any existing file. A failed QVERIFY2 here marks the test
// failed but only returns from this helper.
void writeFile(const QString &path, const QByteArray &content = QByteArray("data"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(content);
}

// A minimal installed game: the .orv/installed.manifest marker, two data files and one top-level
// file.
void makeGame(const QString &folder)
{
    writeFile(folder + QStringLiteral("/.orv/installed.manifest"), "manifest");
    writeFile(folder + QStringLiteral("/data/a.bin"), "a");
    writeFile(folder + QStringLiteral("/data/b.bin"), "b");
    writeFile(folder + QStringLiteral("/readme.txt"), "readme");
}

} // namespace

class UninstallManagerTest : public QObject
{
    Q_OBJECT

private:
    // Applied to the process once in initTestCase, so the home path and the settings belong to a
    // throw-away user.
    IsolatedUserEnvironment _user;
    // Holds the launcher, outside and games folders; _home is the throw-away user's home and lies
    // outside it.
    QTemporaryDir _root;
    QString _home;
    QString _launcher;
    QString _outside;
    QString _games;

    // What one uninstall emitted, in arrival order: each state value, each progress value and each
    // refusal reason.
    struct Run {
        QList<int> states;
        QList<int> progress;
        QStringList refusals;
    };

    // Starts an uninstall and waits for its end (back to ready after finishing, or refused).
    Run uninstall()
    {
        UninstallManager &manager = UninstallManager::instance();
        QSignalSpy states(&manager, &UninstallManager::uninstallStateChanged);
        QSignalSpy progress(&manager, &UninstallManager::progressChanged);
        QSignalSpy refused(&manager, &UninstallManager::uninstallRefused);
        manager.startUninstalAsync();
        QElapsedTimer timer;
        timer.start();
        // Stops on the first refusal or once the last state heard is ready, or after 20 seconds; a
        // run that emits nothing ends on the timeout with empty lists.
        while (refused.isEmpty() && (states.isEmpty() || states.last().first().toInt() != UninstallManager::STATES_READY)
               && timer.elapsed() < 20000)
            QTest::qWait(10);
        QTest::qWait(20);  // anything posted late would arrive now
        Run run;
        for (const QList<QVariant> &state : states)
            run.states << state.first().toInt();
        for (const QList<QVariant> &value : progress)
            run.progress << value.first().toInt();
        for (const QList<QVariant> &refusal : refused)
            run.refusals << refusal.first().toString();
        return run;
    }

    // Merges the fingerprints of the home, launcher and outside trees into one map keyed by full
    // path. A change in any of the three folders then shows as a differing, missing or extra
    // entry.
    QMap<QString, QByteArray> sentinels() const
    {
        QMap<QString, QByteArray> all;
        for (const QString &folder : {_home, _launcher, _outside}) {
            const QMap<QString, QByteArray> part = treeFingerprint(folder);
            for (auto it = part.begin(); it != part.end(); ++it) {
                if (it.key() != QLatin1String("launcher_settings.ini"))  // the uninstall records itself there
                    all.insert(folder + '/' + it.key(), it.value());
            }
        }
        return all;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_user.isValid() && _root.isValid());
        // Applying the user first makes QDir::homePath() below return the throw-away home.
        _user.applyToCurrentProcess();
        _home = QDir::homePath();
        _launcher = _root.filePath(QStringLiteral("launcher"));
        _outside = _root.filePath(QStringLiteral("outside"));
        _games = _root.filePath(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(_launcher));
        QVERIFY(QDir::setCurrent(_launcher));  // the launcher runs in its own folder
        Quillon::ConfigManager::instance().init(QStringLiteral("no-config.json"));  // the default client name
        QVERIFY(!LauncherManager::clientFileName().isEmpty());
        // Creating the launcher manager singleton here keeps its construction out of every test
        // body.
        LauncherManager::instance();
    }

    // Only the outside and games folders are emptied for each test. Home and launcher files are
    // rewritten on top of what is already there.
    void init()
    {
        for (const QString &folder : {_outside, _games})
            QDir(folder).removeRecursively();
        // The sentinel tree; the home and the launcher folder look like game folders too.
        makeGame(_home);
        writeFile(_home + QStringLiteral("/Documents/letter.txt"), "dear");
        makeGame(_launcher);
        writeFile(_launcher + QStringLiteral("/launcher_log.txt"), "log");
        makeGame(_outside + QStringLiteral("/realgame"));
        makeGame(_outside + QStringLiteral("/victim"));
        writeFile(_outside + QStringLiteral("/secret.txt"), "secret");
        writeFile(_outside + QStringLiteral("/swap/a.bin"), "outside a");
        writeFile(_outside + QStringLiteral("/swap/b.bin"), "outside b");
        writeFile(_outside + QStringLiteral("/state/installed.manifest"), "manifest");
        // The outside client file is the target the clientLink row links to.
        writeFile(_outside + QStringLiteral("/") + LauncherManager::clientFileName(), "client");
        QVERIFY(QDir().mkpath(_games));
        // Each test starts with the game marked installed and no action in progress, which the
        // refusal rows rely on.
        Settings::instance().setGameInstalled(true);
        LauncherManager::instance().setActionInProgress(false);
    }

    void uninstallRemovesTheGameWithOrderedStatesAndProgress()
    {
        const QString game = _games + QStringLiteral("/five");
        writeFile(game + QStringLiteral("/.orv/installed.manifest"), "manifest");  // hidden: goes with the folder
        for (const char *name : {"1.pak", "2.pak", "3.pak", "4.pak", "sub/5.pak"})
            writeFile(game + '/' + QLatin1String(name));
        Settings::instance().setGamePath(game);
        const Run run = uninstall();
        QCOMPARE(run.refusals, QStringList());
        // States 1, 2, 3 and 4, then 0, which is ready, with one change each and in exactly this
        // order.
        QCOMPARE(run.states, (QList<int>{1, 2, 3, 4, 0}));
        // Only the last four progress values are fixed; on failure the message gives how many
        // values arrived.
        QVERIFY2(run.progress.mid(run.progress.size() - 4) == QList<int>({25, 50, 75, 100}), qPrintable(QString::number(run.progress.size())));
        QVERIFY(!QFileInfo::exists(game));
        // The installed flag is polled because it may be cleared after the final state is heard.
        QTRY_VERIFY(!Settings::instance().gameInstalled());
        QVERIFY(!LauncherManager::instance().gameInstalled());
        // The path setting survives the uninstall; only the installed flag changes.
        QCOMPARE(Settings::instance().gamePath(), game);

        // Installed again, uninstalled again: the second run sees only what is there now.
        writeFile(game + QStringLiteral("/.orv/installed.manifest"), "manifest");
        writeFile(game + QStringLiteral("/only.pak"));
        Settings::instance().setGameInstalled(true);
        const Run again = uninstall();
        QCOMPARE(again.states, (QList<int>{1, 2, 3, 4, 0}));
        QCOMPARE(again.progress.last(), 100);  // one listed file is the whole run
        QVERIFY(!QFileInfo::exists(game));
    }

    void hiddenFilesOnlyGoWithTheFolder()
    {
        const QString game = _games + QStringLiteral("/hidden");
        writeFile(game + QStringLiteral("/.orv/installed.manifest"), "manifest");
        writeFile(game + QStringLiteral("/.cache/x"));
        Settings::instance().setGamePath(game);
        // Resetting progress to 0 first means a run that never moves it emits no progressChanged,
        // which the empty progress list below depends on.
        UninstallManager::instance().setProperty("progress", 0);
        const Run run = uninstall();
        QCOMPARE(run.states, (QList<int>{1, 2, 3, 4, 0}));
        QCOMPARE(run.progress, QList<int>());
        QVERIFY(!QFileInfo::exists(game));
    }

    void aMissingFolderRunsThroughAndMarksTheGameGone()
    {
        // A path that does not exist still goes through every state and clears the installed flag.
        Settings::instance().setGamePath(_games + QStringLiteral("/never-installed"));
        const Run run = uninstall();
        QCOMPARE(run.states, (QList<int>{1, 2, 3, 4, 0}));
        QTRY_VERIFY(!Settings::instance().gameInstalled());
    }

    void aSecondStartIsRefusedBeforeTheFirstStateChange()
    {
        const QString game = _games + QStringLiteral("/twice");
        makeGame(game);
        Settings::instance().setGamePath(game);
        UninstallManager &manager = UninstallManager::instance();
        QSignalSpy states(&manager, &UninstallManager::uninstallStateChanged);
        manager.startUninstalAsync();
        manager.startUninstalAsync();  // the state still reads "ready" here
        QTRY_VERIFY(!states.isEmpty() && states.last().first().toInt() == UninstallManager::STATES_READY);
        // The extra wait gives a second run, had one started, time to add state changes; one run
        // gives exactly five.
        QTest::qWait(100);
        QCOMPARE(states.count(), 5);
    }

    void aRunningDownloadRefusesTheUninstall()
    {
        const QString game = _games + QStringLiteral("/busy");
        makeGame(game);
        Settings::instance().setGamePath(game);
        // With an action in progress the start is refused as busy, and the files and the installed
        // flag stay as they were.
        LauncherManager::instance().setActionInProgress(true);
        const Run run = uninstall();
        QCOMPARE(run.refusals, QStringList{QStringLiteral("busy")});
        QVERIFY(QFileInfo::exists(game + QStringLiteral("/data/a.bin")));
        QVERIFY(Settings::instance().gameInstalled());
    }

    void theCheckNamesTheFolderAndItsSize()
    {
        const QString game = _games + QStringLiteral("/measured");
        makeGame(game);
        writeFile(game + QStringLiteral("/big.pak"), QByteArray(100000, 'x'));
        Settings::instance().setGamePath(game);
        QSignalSpy checked(&UninstallManager::instance(), &UninstallManager::gameFolderChecked);
        UninstallManager::instance().checkGameFolder();
        QTRY_COMPARE(checked.count(), 1);  // answered from a worker thread
        // The arguments are the folder in native separators, its size in bytes and a reason
        // string. The reason is empty for a game folder and home for the home folder, using the
        // same names as the uninstall refusals.
        QCOMPARE(checked.first().at(0).toString(), QDir::toNativeSeparators(game));
        // At least the 100000 bytes of big.pak; the other files only add to the total.
        QVERIFY(checked.first().at(1).toLongLong() >= 100000);
        QCOMPARE(checked.first().at(2).toString(), QString());

        Settings::instance().setGamePath(_home);
        UninstallManager::instance().checkGameFolder();
        QTRY_COMPARE(checked.count(), 2);
        QCOMPARE(checked.last().at(2).toString(), QStringLiteral("home"));
    }

    // Each row gives a kind of game path, the refusal expected and whether the game folder must be
    // gone afterwards.
    void nothingOutsideTheGameFolderChanges_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal");  // "" = uninstalled
        QTest::addColumn<bool>("gone");  // the game folder itself must be gone afterwards

        QTest::newRow("empty path") << "empty" << "empty" << false;
        QTest::newRow("dot") << "dot" << "launcher" << false;
        QTest::newRow("file system root") << "root" << "root" << false;
        QTest::newRow("home folder") << "home" << "home" << false;
        QTest::newRow("home through dots") << "homeDots" << "home" << false;
        QTest::newRow("launcher folder") << "launcher" << "launcher" << false;
        QTest::newRow("above the launcher folder") << "aboveLauncher" << "launcher" << false;
        QTest::newRow("x/..") << "xDotDot" << "launcher" << false;
        QTest::newRow("link to the home folder") << "linkHome" << "home" << false;
        QTest::newRow("link to the root") << "linkRoot" << "root" << false;
        QTest::newRow("link to a game elsewhere") << "linkGame" << "link" << false;
        QTest::newRow("no marker") << "noMarker" << "notGame" << false;
        QTest::newRow("marker is a link") << "markerLink" << "notGame" << false;
        QTest::newRow("state folder is a link") << "stateLink" << "notGame" << false;
        QTest::newRow("client is a link") << "clientLink" << "notGame" << false;
        QTest::newRow("a file, not a folder") << "file" << "unreadable" << false;
        QTest::newRow("link to a file inside") << "fileLinkInside" << "" << true;
        QTest::newRow("link to a folder inside") << "folderLinkInside" << "" << true;
        QTest::newRow("deep link to the home folder") << "deepHomeLink" << "" << true;
        QTest::newRow("hard link to an outside file") << "hardLink" << "" << true;
        QTest::newRow("older game marked by its client") << "clientMarker" << "" << true;
        QTest::newRow("trailing slash") << "trailingSlash" << "" << true;
        // The last two rows expect no refusal, yet the game folder need not be gone; for them only
        // the sentinels and the installed flag are checked.
        QTest::newRow("dots behind a link") << "dotsBehindLink" << "" << false;
        QTest::newRow("subfolder swapped for a link during the run") << "swapped" << "" << false;
    }

    void nothingOutsideTheGameFolderChanges()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        QFETCH(bool, gone);
        const QString game = _games + QStringLiteral("/game");
        // Most kinds keep the default path and only shape what lies there; the rest replace the
        // path itself.
        QString path = game;
        if (kind == "empty") {
            path.clear();
        } else if (kind == "dot") {
            path = QStringLiteral(".");
        } else if (kind == "root") {
            path = QStringLiteral("/");
        } else if (kind == "home") {
            path = _home;
        } else if (kind == "homeDots") {
            // _launcher/.. is _root, so adding the home's path relative to _root reaches the home
            // only once the dots are resolved.
            path = _launcher + QStringLiteral("/../") + QDir(_root.path()).relativeFilePath(_home);
        } else if (kind == "launcher") {
            path = _launcher;
        } else if (kind == "aboveLauncher") {
            path = _root.path();
        } else if (kind == "xDotDot") {
            QVERIFY(QDir().mkpath(_launcher + QStringLiteral("/x")));
            // Relative to the current folder, which is the launcher's, so this resolves to the
            // launcher folder itself.
            path = QStringLiteral("x/..");
        } else if (kind == "linkHome") {
            // The game path itself becomes a symbolic link, here to the home folder.
            QVERIFY(QFile::link(_home, game));
        } else if (kind == "linkRoot") {
            QVERIFY(QFile::link(QStringLiteral("/"), game));
        } else if (kind == "linkGame") {
            // A link to a real game elsewhere is refused as link rather than followed.
            QVERIFY(QFile::link(_outside + QStringLiteral("/realgame"), game));
        } else if (kind == "noMarker") {
            // Files but no marker: refused as notGame.
            writeFile(game + QStringLiteral("/data/a.bin"));
        } else if (kind == "markerLink") {
            writeFile(game + QStringLiteral("/data/a.bin"));
            QVERIFY(QDir().mkpath(game + QStringLiteral("/.orv")));
            // The marker exists only as a link to a manifest outside, which does not count as a
            // marker.
            QVERIFY(QFile::link(_outside + QStringLiteral("/state/installed.manifest"),
                                game + QStringLiteral("/.orv/installed.manifest")));
        } else if (kind == "stateLink") {
            writeFile(game + QStringLiteral("/data/a.bin"));
            // The whole .orv folder is a link to a folder outside.
            QVERIFY(QFile::link(_outside + QStringLiteral("/state"), game + QStringLiteral("/.orv")));
        } else if (kind == "clientLink") {
            writeFile(game + QStringLiteral("/data/a.bin"));
            // The client file is a link to the outside client, which does not count as a marker
            // either.
            QVERIFY(QFile::link(_outside + '/' + LauncherManager::clientFileName(),
                                game + '/' + LauncherManager::clientFileName()));
        } else if (kind == "file") {
            // The path names a regular file, which is refused as unreadable.
            writeFile(game, "not a folder");
        } else if (kind == "fileLinkInside") {
            makeGame(game);
            // The game goes, including the link, while the outside secret.txt the link points to
            // is a sentinel that must stay.
            QVERIFY(QFile::link(_outside + QStringLiteral("/secret.txt"), game + QStringLiteral("/data/secret.txt")));
        } else if (kind == "folderLinkInside") {
            makeGame(game);
            // A link to the whole outside folder inside the game: the game must go while the
            // outside tree stays unchanged.
            QVERIFY(QFile::link(_outside, game + QStringLiteral("/maps")));
        } else if (kind == "deepHomeLink") {
            makeGame(game);
            QVERIFY(QDir().mkpath(game + QStringLiteral("/a/b")));
            QVERIFY(QFile::link(_home, game + QStringLiteral("/a/b/home")));
        } else if (kind == "hardLink") {
            makeGame(game);
            // A hard link shares its data with the outside file; removing the game's name must
            // leave the outside name and its bytes.
            QVERIFY(::link(QFile::encodeName(_outside + QStringLiteral("/secret.txt")).constData(),
                           QFile::encodeName(game + QStringLiteral("/data/hard.txt")).constData())
                    == 0);
        } else if (kind == "clientMarker") {
            // No .orv marker, only the client file; such a game is still accepted and removed.
            writeFile(game + '/' + LauncherManager::clientFileName(), "client");
            writeFile(game + QStringLiteral("/data/a.bin"));
        } else if (kind == "trailingSlash") {
            makeGame(game);
            // With a trailing slash the path still names the same folder, which must be removed.
            path = game + '/';
        } else if (kind == "dotsBehindLink") {
            // Read by the system, outlink/.. is the outside folder and the path its victim game;
            // the launcher reads the path as written, where nothing is installed.
            QVERIFY(QFile::link(_outside + QStringLiteral("/swap"), _games + QStringLiteral("/outlink")));
            path = _games + QStringLiteral("/outlink/../victim");
        }
        Settings::instance().setGamePath(path);

        // The swapper exchanges a game subfolder with a link to the outside folder as fast as
        // it can while the uninstall runs.
        std::atomic<bool> swapping{kind == "swapped"};
        std::atomic<int> swaps{0};
        std::thread swapper;
        if (kind == "swapped") {
            makeGame(game);
            // The same names outside: a removal that followed the link would take them.
            for (int i = 0; i < 400; ++i) {
                writeFile(game + QStringLiteral("/sub/file%1.bin").arg(i), "x");
                writeFile(_outside + QStringLiteral("/swap/file%1.bin").arg(i), "outside");
            }
            writeFile(game + QStringLiteral("/sub/a.bin"));
            // evil starts as a link to outside/swap. Each exchange trades the names sub and evil,
            // so at any moment either name may be the real folder or the link.
            QVERIFY(QFile::link(_outside + QStringLiteral("/swap"), game + QStringLiteral("/evil")));
            const QByteArray sub = QFile::encodeName(game + QStringLiteral("/sub"));
            const QByteArray evil = QFile::encodeName(game + QStringLiteral("/evil"));
            // The paths are captured by value and the flags by reference; the thread is joined
            // before the flags go out of scope.
            swapper = std::thread([&swapping, &swaps, sub, evil] {
                while (swapping) {
                    // RENAME_EXCHANGE swaps both names in one step; failed attempts are simply
                    // retried and only successful swaps are counted.
                    if (::renameat2(AT_FDCWD, sub.constData(), AT_FDCWD, evil.constData(), RENAME_EXCHANGE) == 0)
                        ++swaps;
                }
            });
        }

        const QMap<QString, QByteArray> before = sentinels();
        // Guards against a near-empty sentinel set, which would let the comparisons below pass
        // with little checked.
        QVERIFY(before.size() > 10);
        const Run run = uninstall();
        swapping = false;
        if (swapper.joinable())
            swapper.join();

        QCOMPARE(run.refusals, refusal.isEmpty() ? QStringList() : QStringList{refusal});
        const QMap<QString, QByteArray> after = sentinels();
        for (auto it = before.begin(); it != before.end(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(" changed")));
        QCOMPARE(after.keys(), before.keys());
        if (gone)
            QVERIFY(!QFileInfo(game).exists() && !QFileInfo(game).isSymLink());
        if (refusal.isEmpty())
            QTRY_VERIFY(!Settings::instance().gameInstalled());
        else
            QVERIFY(Settings::instance().gameInstalled());
        // A swapped row whose swapper never swapped would show nothing about the swap, so it
        // fails.
        if (kind == "swapped")
            QVERIFY2(swaps > 0, "the swapper never got to swap");
    }
};

QTEST_GUILESS_MAIN(UninstallManagerTest)
#include "UninstallManager_test.moc"
