/*
 * Checks that UrlsManager fills a project id and a language into URL templates read from a JSON
 * file, and how init reacts to files it cannot use. initTestCase sets the language code to "ru"
 * inside an isolated user environment, which is why the filled templates end in locale=ru. Every
 * getters row writes api_constants.json anew and re-initialises the shared instance, so it starts
 * from only the keys it writes. Getters are called by name through Qt's meta-object system, so
 * each data row can name the method it checks.
 */
#include "services/Settings.h"
#include "services/UrlsManager.h"

#include "IsolatedUserEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using Quillon::Settings;
using Quillon::UrlsManager;

class UrlsManagerTest : public QObject
{
    Q_OBJECT
private:
    IsolatedUserEnvironment _user;
    QTemporaryDir _work;

    // Truncate means a reused name holds only the new content; the full path is returned for init.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(_work.filePath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return file.fileName();
    }

    static QString call(const UrlsManager &urls, const QByteArray &getter)
    {
        QString result;
        // invokeMethod needs a non-const object. If the named method cannot be invoked, result
        // stays a null string.
        QMetaObject::invokeMethod(const_cast<UrlsManager *>(&urls), getter.constData(), Q_RETURN_ARG(QString, result));
        return result;
    }

private slots:
    void initTestCase()
    {
        _user.applyToCurrentProcess();
        QVERIFY(QDir::setCurrent(_work.path()));
        Settings::instance().setLanguageCode(QStringLiteral("ru"));
    }

    void getters_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("getter");
        QTest::addColumn<QString>("templateText");
        QTest::addColumn<QString>("expected");
        // %1 takes the project and %2 the language, so ".../projects/%1/news?locale=%2" with id 7
        // gives ".../projects/7/news?locale=ru".
        QTest::newRow("news with project and language") << "list_news_url" << QByteArray("listNewsUrl")
            << "http://news/projects/%1/news?limit=50&locale=%2" << "http://news/projects/7/news?limit=50&locale=ru";
        QTest::newRow("banner news") << "banner_news_url" << QByteArray("bannerNewsUrl")
            << "http://news/projects/%1/banner_news?locale=%2" << "http://news/projects/7/banner_news?locale=ru";
        QTest::newRow("banner groups") << "ads_banners_url" << QByteArray("adsBannersUrl")
            << "http://news/projects/%1/banner_groups?locale=%2" << "http://news/projects/7/banner_groups?locale=ru";
        // With no %1, the lowest marker present, %2, receives the project id, and nothing else is
        // filled.
        QTest::newRow("only %2 gets the project") << "list_news_url" << QByteArray("listNewsUrl")
            << "http://news/projects/%2/news" << "http://news/projects/7/news";
        QTest::newRow("no marker unchanged") << "list_news_url" << QByteArray("listNewsUrl")
            << "http://news/all" << "http://news/all";
        // Percent-encoded sequences such as %3a and %2f are not treated as markers; only %1 is
        // filled.
        QTest::newRow("login keeps its encoded scheme") << "login_url" << QByteArray("loginUrl")
            << "https://login/api/proxy/login?projectId=%1&redirect_url=orv%3a%2f%2f"
            << "https://login/api/proxy/login?projectId=7&redirect_url=orv%3a%2f%2f";
        QTest::newRow("release check") << "launcher_update_url" << QByteArray("launcherUpdateUrl")
            << "http://news/projects/%1/launcher_releases/latest" << "http://news/projects/7/launcher_releases/latest";
        // Only the project is filled here, so the %2 stays as literal text.
        QTest::newRow("social list ignores language") << "social_network_list_url" << QByteArray("socialNetworksListUrl")
            << "https://login/api/social/login_urls?projectId=%1&locale=en_XX%2" << "https://login/api/social/login_urls?projectId=7&locale=en_XX%2";
        // Link getters return their text unchanged, %1 included.
        QTest::newRow("link unchanged") << "link_faq" << QByteArray("linkFaq") << "https://www/%1/faq" << "https://www/%1/faq";
        QTest::newRow("create account link") << "link_create_acc" << QByteArray("linkCreateAccount") << "https://www/" << "https://www/";
        // A null template makes the row store the number 5, and a value that is not a string reads
        // as an empty string.
        QTest::newRow("not a string") << "link_home" << QByteArray("linkHome") << QString() << QString();
    }
    void getters()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, getter);
        QFETCH(QString, templateText);
        QFETCH(QString, expected);
        QJsonObject json{{QStringLiteral("project_id"), QStringLiteral("7")}};
        json.insert(key, templateText.isNull() ? QJsonValue(5) : QJsonValue(templateText));
        UrlsManager &urls = UrlsManager::instance();
        QVERIFY(urls.init(writeFile(QStringLiteral("api_constants.json"), QJsonDocument(json).toJson())));
        QCOMPARE(call(urls, getter), expected);
        // A key that is absent from the file also gives an empty string.
        QCOMPARE(call(urls, "linkSupport"), QString());
    }

    void unusableFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        // Every row except "missing" writes its content to bad.json; "missing" points at a file
        // that is never written.
        QTest::newRow("empty object") << QByteArray("{}") << true;
        QTest::newRow("not json") << QByteArray("project_id=7") << true;
        QTest::newRow("array") << QByteArray("[{\"project_id\": \"7\"}]") << true;
    }
    void unusableFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        UrlsManager &urls = UrlsManager::instance();
        // A good file is loaded first, so the final check shows whether a failed init clears what
        // it held.
        QVERIFY(urls.init(writeFile(QStringLiteral("good.json"),
                                    "{\"project_id\": \"7\", \"list_news_url\": \"http://n/%1/%2\"}")));
        const QString path = exists ? writeFile(QStringLiteral("bad.json"), content) : _work.filePath(QStringLiteral("none.json"));
        QTest::ignoreMessage(QtInfoMsg, "UrlsManager::init.");
        // Both info lines must be logged. A missing file gives the "Can't open" line, and each
        // written but unusable file, including text that is not JSON and an array, gives the
        // "empty" line.
        QTest::ignoreMessage(QtInfoMsg, exists ? "Input json file is empty. Abort!" : "Can't open api_constants.json. Abort!");
        QVERIFY(!urls.init(path));
        // An unreadable file keeps what was loaded before; an empty one replaces it.
        QCOMPARE(urls.listNewsUrl(), exists ? QString() : QStringLiteral("http://n/7/ru"));
    }
};

QTEST_GUILESS_MAIN(UrlsManagerTest)
#include "UrlsManager_test.moc"
