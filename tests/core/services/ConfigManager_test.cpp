/*
 * Checks how the ConfigManager singleton takes a client file name from a JSON file, and that the
 * file-reading helper returns raw bytes. Each data row writes its content to its own file and then
 * re-initialises the shared instance from that file.
 */
#include "services/ConfigManager.h"
#include "services/Utils.h"

#include <QtTest>

using Quillon::ConfigManager;

class ConfigManagerTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir _work;

private slots:
    void clientFilename_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("named") << QByteArray("{\"client_filename\": \"game.exe\"}") << "game.exe";
        QTest::newRow("empty object") << QByteArray("{}") << "cm_client.exe";
        // A key that is present but is a number or null gives an empty name, while an absent key
        // or an unreadable file gives the default name.
        QTest::newRow("number") << QByteArray("{\"client_filename\": 5}") << QString();
        QTest::newRow("null") << QByteArray("{\"client_filename\": null}") << QString();
        QTest::newRow("invalid json") << QByteArray("client_filename=game.exe") << "cm_client.exe";
        QTest::newRow("no file") << QByteArray() << "cm_client.exe";
    }
    void clientFilename()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        // Spaces in the row tag become underscores, so the "empty object" row reads
        // empty_object.json.
        const QString path = _work.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".json");
        // An empty content row writes no file at all, which gives the missing-file case.
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        ConfigManager::instance().init(path);
        QCOMPARE(ConfigManager::instance().clientFilename(), expected);
    }

    void readFile()
    {
        QCOMPARE(Utils::readFile(_work.filePath(QStringLiteral("missing"))), QByteArray());
        QFile file(_work.filePath(QStringLiteral("present")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Twelve bytes with a zero byte inside show that the whole content comes back, not only
        // the part before the zero.
        file.write("bytes\0inside", 12);
        file.close();
        QCOMPARE(Utils::readFile(file.fileName()), QByteArray("bytes\0inside", 12));
    }
};

QTEST_GUILESS_MAIN(ConfigManagerTest)
#include "ConfigManager_test.moc"
