#pragma once

#include <QQuickAsyncImageProvider>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures named by the news service, for the windows as "image://picture/<address>": the
// address base64-coded after percent-encoding. Only http(s) addresses are fetched, within a
// time limit and a byte cap; a picture whose header announces more than the pixel cap is
// refused before it is decoded, and the rest are decoded at the size the window asks for.
class PictureProvider : public QQuickAsyncImageProvider
{
public:
    static const char *const providerName;
    static const qint64 maxPictureBytes;
    static const qint64 maxPicturePixels;

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // Decodes a picture no larger than the pixel cap, scaled down to cover `requestedSize`
    // (when it is valid) with the picture's own proportions. A null image and the reason
    // when it is refused.
    static QImage decode(const QByteArray &bytes, const QSize &requestedSize, QString *error);
};
