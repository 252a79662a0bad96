#include "ui/PictureProvider.h"

#include "news/BoundedDownload.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

const char *const PictureProvider::providerName = "picture";
// 8 MiB of body; the bounded download cuts off anything longer, and the response reports it as too
// large or too slow.
const qint64 PictureProvider::maxPictureBytes = 8 * 1024 * 1024;
// 16,777,216 pixels. A 4096 x 4096 picture passes; a 5000 x 4000 one (20,000,000) is refused
// before decoding.
const qint64 PictureProvider::maxPicturePixels = 4096 * 4096;

namespace {

const int pictureTimeoutMs = 30000;

// One picture on its way. It lives on the thread that Qt Quick loads pictures on, with a
// network manager of its own there.
class PictureResponse : public QQuickImageResponse
{
public:
    PictureResponse(const QUrl &address, const QSize &requestedSize)
        : _manager(new QNetworkAccessManager(this))
    {
        if (!address.isValid() || address.host().isEmpty()
            || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))) {
            _error = QStringLiteral("not a web address");
            // Qt Quick connects to finished() after this constructor returns.
            QMetaObject::invokeMethod(this, &QQuickImageResponse::finished, Qt::QueuedConnection);
            return;
        }
        QNetworkReply *reply = _manager->get(Quillon::BoundedDownload::request(address));
        _reply = reply;
        const Quillon::BoundedDownload *download = Quillon::BoundedDownload::attach(
            reply, {PictureProvider::maxPictureBytes, pictureTimeoutMs});
        connect(reply, &QNetworkReply::finished, this, [this, reply, download, requestedSize] {
            // A cut-off by the bounded download is told apart from a network error, so the reason
            // says which happened.
            if (reply->error() == QNetworkReply::NoError)
                _image = PictureProvider::decode(download->body(), requestedSize, &_error);
            else
                _error = download->cutOff() ? QStringLiteral("too large or too slow") : reply->errorString();
            reply->deleteLater();
            emit finished();
        });
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(_image);
    }

    QString errorString() const override { return _error; }

    // Qt Quick still waits for finished(), which the aborted reply brings.
    void cancel() override
    {
        // The abort is queued to this response's thread, where its reply and manager live. The
        // QPointer skips the abort once the reply is deleted.
        QMetaObject::invokeMethod(this, [this] {
            if (_reply)
                _reply->abort();
        }, Qt::QueuedConnection);
    }

private:
    QNetworkAccessManager *_manager;
    QPointer<QNetworkReply> _reply;
    QImage _image;
    QString _error;
};

}

QQuickImageResponse *PictureProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    // Encoding is undone in reverse: base64 first, then percent-decoding.
    const QString address = QUrl::fromPercentEncoding(QByteArray::fromBase64(id.toLatin1()));
    // In strict mode, an address with invalid characters is not valid, so the response refuses it.
    return new PictureResponse(QUrl(address, QUrl::StrictMode), requestedSize);
}

QImage PictureProvider::decode(const QByteArray &bytes, const QSize &requestedSize, QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // size() reads only the header; an unknown format yields an invalid size.
    if (!size.isValid() || size.isEmpty()) {
        *error = QStringLiteral("not a picture");
        return QImage();
    }
    if (qint64(size.width()) * size.height() > maxPicturePixels) {
        *error = QStringLiteral("%1 x %2 pixels is too large").arg(size.width()).arg(size.height());
        return QImage();
    }
    if (requestedSize.width() > 0 && requestedSize.height() > 0) {
        // Cover the requested area, never enlarge.
        const QSize covering = size.scaled(requestedSize, Qt::KeepAspectRatioByExpanding);
        // For example, a 2000 x 1000 picture asked at 400 x 400 covers at 800 x 400, which is
        // narrower, so it is read scaled. Asked at 4000 x 4000 it would need 8000 x 4000, so it
        // keeps its full size.
        if (covering.width() < size.width())
            reader.setScaledSize(covering);
    }
    QImage image = reader.read();
    if (image.isNull())
        *error = reader.errorString();
    return image;
}
