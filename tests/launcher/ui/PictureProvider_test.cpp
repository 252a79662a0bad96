// Pictures the news service names, fetched through the window's picture provider from a
// scripted server: what is shown, and what is refused before it can take the memory.

#include "ScriptedHttpServer.h"

#include "ui/PictureProvider.h"

#include <QBuffer>
#include <QImage>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <zlib.h>

namespace {

QByteArray png(const QSize &size)
{
    // A solid RGB32 picture of the given size, encoded to PNG in memory.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A small PNG whose header claims another size (with a valid checksum).
QByteArray bigEndian(quint32 value)
{
    // Most significant byte first, as PNG stores integers: 4097 becomes the bytes 0x00 0x00 0x10
    // 0x01.
    return QByteArray(1, char(value >> 24)) + char(value >> 16) + char(value >> 8) + char(value);
}

QByteArray pngClaiming(quint32 width, quint32 height)
{
    // A PNG has an 8-byte signature, then IHDR: its length at bytes 8 to 11, its type at 12 to 15,
    // width at 16 and height at 20. The CRC covers the type and the 13 data bytes (17 bytes from
    // offset 12) and sits at 29. Only the header changes, so a 1x1 picture claims 50000 x 50000
    // without carrying those pixels.
    QByteArray bytes = png(QSize(1, 1));
    bytes.replace(16, 4, bigEndian(width));
    bytes.replace(20, 4, bigEndian(height));
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(bytes.constData() + 12), 17);
    bytes.replace(29, 4, bigEndian(quint32(crc)));
    return bytes;
}

QString pictureId(const QString &address)
{
    // Percent-encoded, then base64, so that slashes and colons in the address cannot break the
    // provider's image id; base64 is plain ASCII, hence the Latin-1 conversion.
    return QString::fromLatin1(QUrl::toPercentEncoding(address).toBase64());
}

}

class PictureProviderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decode_data();
    void decode();
    void fetch_data();
    void fetch();

private:
    ScriptedHttpServer _server;
};

void PictureProviderTest::initTestCase()
{
    QVERIFY(_server.listenHttp());
}

void PictureProviderTest::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("as it is") << png(QSize(64, 32)) << QSize() << QSize(64, 32);
    // Covering means both sides reach the place: factor max(100/400, 100/200) = 0.5 turns 400x200
    // into 200x100.
    QTest::newRow("scaled to cover the place") << png(QSize(400, 200)) << QSize(100, 100) << QSize(200, 100);
    // Covering would need a factor of 10; the expected size shows the factor is kept at 1.
    QTest::newRow("never enlarged") << png(QSize(40, 20)) << QSize(400, 400) << QSize(40, 20);
    QTest::newRow("50000 x 50000 refused unread") << pngClaiming(50000, 50000) << QSize(100, 100) << QSize();
    // Refusal is expected from the header alone, at one column more than 4096 x 4096.
    QTest::newRow("just over the pixel cap") << pngClaiming(4097, 4096) << QSize(100, 100) << QSize();
    QTest::newRow("not a picture") << QByteArray("<html>no</html>") << QSize() << QSize();
}

void PictureProviderTest::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    QString error;
    const QImage image = PictureProvider::decode(bytes, requested, &error);
    // A null image exactly when a refusal is expected, and an error text exactly then.
    QCOMPARE(image.isNull(), !expected.isValid());
    if (expected.isValid())
        QCOMPARE(image.size(), expected);
    QCOMPARE(error.isEmpty(), expected.isValid());
}

void PictureProviderTest::fetch_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<bool>("shown");
    const QString served = _server.url(QStringLiteral("/images/picture.png")).toString();
    QTest::newRow("web picture") << served << png(QSize(32, 32)) << QByteArray() << true;
    QTest::newRow("javascript address") << QStringLiteral("javascript:alert(1)") << QByteArray() << QByteArray() << false;
    QTest::newRow("local file") << QStringLiteral("file:///etc/hostname") << QByteArray() << QByteArray() << false;
    // One byte more than maxPictureBytes, so the body must be refused by its length alone.
    QTest::newRow("over the byte cap") << served << QByteArray(int(PictureProvider::maxPictureBytes) + 1, 'x') << QByteArray() << false;
    // A valid PNG labelled gzip; a compressed body is expected to be refused.
    QTest::newRow("compressed") << served << png(QSize(32, 32)) << QByteArray("gzip") << false;
}

void PictureProviderTest::fetch()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, encoding);
    QFETCH(bool, shown);
    ScriptedHttpServer::Response response;
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
    if (!encoding.isEmpty())
        response.headers.append(qMakePair(QByteArray("Content-Encoding"), encoding));
    response.body = body;
    _server.setResponse(QStringLiteral("/images/picture.png"), response);
    // Counted before the fetch, so that rows with a non-web address can show that no request
    // reached the server.
    const int requestsBefore = _server.requests().size();

    PictureProvider provider;
    // The 32x32 picture is requested at 16x16, so a shown picture must come out at 16x16.
    std::unique_ptr<QQuickImageResponse> picture(provider.requestImageResponse(pictureId(address), QSize(16, 16)));
    QSignalSpy finished(picture.get(), &QQuickImageResponse::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(picture->errorString().isEmpty(), shown);
    std::unique_ptr<QQuickTextureFactory> texture(picture->textureFactory());
    QCOMPARE(texture != nullptr, shown);
    if (shown)
        QCOMPARE(texture->image().size(), QSize(16, 16));
    if (!address.startsWith(QLatin1String("http")))
        QCOMPARE(_server.requests().size(), requestsBefore);
}

QTEST_MAIN(PictureProviderTest)
#include "PictureProvider_test.moc"
