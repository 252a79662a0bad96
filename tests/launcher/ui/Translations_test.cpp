// Every text of the windows has a finished translation in each interface language: copies of
// the translation files are brought up to date from the QML files by
// scripts/update-translations.sh, and nothing may come back new, unfinished or empty.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();

private:
    // Holds the updated copies that the data function lists and every row reads; initTestCase
    // fills it before any row runs.
    QTemporaryDir _copies;
};

void TranslationsTest::initTestCase()
{
    const QString source = qEnvironmentVariable("ORV_SOURCE_DIR");
    const QDir translations(source + QStringLiteral("/translations"));
    const QStringList files = translations.entryList({QStringLiteral("launcher_*.ts")});
    // The number of launcher_*.ts files must be exactly 13; adding or removing a language file
    // fails here until this count changes.
    QCOMPARE(files.size(), 13);
    for (const QString &file : files) {
        QVERIFY(QFile::copy(translations.filePath(file), _copies.filePath(file)));
        // Owner write permission lets the script rewrite each copy in place even when the source
        // file was read-only.
        QFile::setPermissions(_copies.filePath(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QProcess update;
    // Merged channels let the failure message below show both the script's output and its errors.
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(QStringLiteral("bash"), {source + QStringLiteral("/scripts/update-translations.sh"), _copies.path()});
    // A script that hangs fails after 120000 ms, two minutes, instead of blocking the run.
    QVERIFY(update.waitForFinished(120000));
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0, update.readAll().constData());
}

void TranslationsTest::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : QDir(_copies.path()).entryList({QStringLiteral("launcher_*.ts")}))
        QTest::newRow(qPrintable(file)) << _copies.filePath(file);
}

void TranslationsTest::everyTextIsTranslated()
{
    QFETCH(QString, file);
    QFile ts(file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QStringList faults;
    QString context;
    QString text;
    int messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context's name comes before its messages, so every fault is labelled with the context
        // of the message it belongs to.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            ++messages;
        } else if (xml.name() == QLatin1String("source")) {
            text = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const bool numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // A plural translation keeps its text in child elements, which IncludeChildElements
            // gathers into one string.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Only the unfinished mark counts against a plural translation; emptiness is checked
            // for the others.
            if (unfinished || (!numerus && translation.trimmed().isEmpty()))
                faults.append(context + QStringLiteral(": ") + text);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // A file with no messages would otherwise pass without checking anything.
    QVERIFY(messages > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("not translated:\n") + faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "Translations_test.moc"
