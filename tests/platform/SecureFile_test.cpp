/*
 * Tests platform::writePrivateFileNoFollow and readFileNoFollow in a temporary folder. A
 * concurrent reader must see one whole content or the other, and a written file must end readable
 * and writable by its owner only. A symbolic link must be neither written nor read through, and a
 * file owned by another user must not be written.
 */
#include "platform/SecureFile.h"

#include <QtTest>

#include <atomic>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The token hand-off file: written by one process while another reads it.
class SecureFileTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir _folder;

    // The folder path is encoded with Qt's file name encoding, so the std::string handed to the
    // platform functions names the same file Qt lists.
    std::string path(const char *name) const { return QFile::encodeName(_folder.filePath(QString::fromLatin1(name))).toStdString(); }

private slots:
    // A reader never sees a half-written address, however large.
    void readerSeesAllOrNothing()
    {
        const std::string file = path("handoff");
        // Two contents of different lengths, each over 100 KiB, so a mix of the two or a truncated
        // write would show as torn.
        const std::string first(120 * 1024, 'a');
        const std::string second = "orv://token=" + std::string(120 * 1024, 'b');
        QVERIFY(platform::writePrivateFileNoFollow(file, first));

        std::atomic<bool> done{false};
        std::atomic<bool> writesFailed{false};
        std::thread writer([&] {
            for (int i = 0; i < 200; ++i) {
                // Alternates the two contents over 200 writes while the main thread keeps reading.
                if (!platform::writePrivateFileNoFollow(file, i % 2 ? first : second))
                    writesFailed = true;
            }
            done = true;
        });
        int reads = 0;
        int torn = 0;
        while (!done) {
            const auto content = platform::readFileNoFollow(file);
            ++reads;
            // A failed read also counts as torn, so the file must stay readable throughout the
            // writes.
            if (!content || (*content != first && *content != second))
                ++torn;
        }
        writer.join();
        QVERIFY(!writesFailed);
        QVERIFY(reads > 0);
        QCOMPARE(torn, 0);
        // Nothing is left beside the file.
        QCOMPARE(QDir(_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("handoff")});
    }

    void fileIsTheOwnersAlone()
    {
        const std::string file = path("private");
        // Even a file that was open to everybody ends readable by its owner only.
        QFile open(QString::fromStdString(file));
        QVERIFY(open.open(QIODevice::WriteOnly));
        open.close();
        // The file already exists and is open to everybody, so the write must narrow the
        // permissions of an existing file, not only set them on creation.
        QVERIFY(chmod(file.c_str(), 0666) == 0);
        QVERIFY(platform::writePrivateFileNoFollow(file, "orv://token=x"));
        struct stat info {};
        // lstat reports the mode of the path itself, not of anything it might link to.
        QCOMPARE(lstat(file.c_str(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);
        QCOMPARE(platform::readFileNoFollow(file).value_or(std::string()), std::string("orv://token=x"));
    }

    void linkOrForeignFileIsRefused()
    {
        const std::string target = path("target");
        QVERIFY(platform::writePrivateFileNoFollow(target, "kept"));
        const std::string link = path("link");
        QVERIFY(symlink(target.c_str(), link.c_str()) == 0);
        QVERIFY(!platform::writePrivateFileNoFollow(link, "orv://token=x"));
        QVERIFY(!platform::readFileNoFollow(link));
        QCOMPARE(platform::readFileNoFollow(target).value_or(std::string()), std::string("kept"));

        // The link checks above have already passed. Without root the rest is skipped.
        if (geteuid() != 0)
            QSKIP("needs root to give a file to another user");
        const std::string foreign = path("foreign");
        QVERIFY(platform::writePrivateFileNoFollow(foreign, ""));
        // After the chown the file belongs to ids other than root's, so the write must be refused.
        QVERIFY(chown(foreign.c_str(), 65534, 65534) == 0);
        QVERIFY(!platform::writePrivateFileNoFollow(foreign, "orv://token=x"));
        // The "?" default makes a failed read fail the compare. The read must succeed and still
        // show the empty content written before the chown, so the refused write changed nothing.
        QCOMPARE(platform::readFileNoFollow(foreign).value_or(std::string("?")), std::string());
    }
};

QTEST_GUILESS_MAIN(SecureFileTest)
#include "SecureFile_test.moc"
