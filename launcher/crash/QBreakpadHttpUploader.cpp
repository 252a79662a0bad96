/*
 * Uploads one minidump as a multipart form POST holding the program name, its version, the dump
 * file and an optional comment, then reads the server's answer up to kMaxAnswerSize bytes. The
 * dump file is parented to the multipart body, and the body to the reply, so both live exactly as
 * long as the transfer. onUploadFinished logs the outcome, deletes the dump on success, emits
 * finished with the answer and then clears the reply, so the object can start another upload.
 */
#include "QBreakpadHttpUploader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>

QBreakpadHttpUploader::QBreakpadHttpUploader(const QUrl &url, QObject *parent) : QObject(parent), m_uploadRequest(url)
{
}

QBreakpadHttpUploader::~QBreakpadHttpUploader()
{
    // A reply is still set here only when the object is destroyed while an upload is running.
    if (m_reply) {
        qWarning() << "m_reply is not NULL";
        m_reply->deleteLater();
    }
    delete m_dumpFile;
}

QByteArray QBreakpadHttpUploader::formFileName(const QString &fileName)
{
    QByteArray escaped = fileName.toUtf8();
    // Quote, CR and LF would end the quoted filename or the header line, so they are
    // percent-escaped: a"b.dmp becomes a%22b.dmp.
    escaped.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return escaped;
}

void QBreakpadHttpUploader::uploadDump(QString abs_file_path)
{
    // A call made while a reply is pending is ignored.
    if (m_reply)
        return;  // one upload at a time
    const QString fileName = QFileInfo(abs_file_path).fileName();
    // toLatin1 turns characters outside Latin-1 into '?', in the form fields and the User-Agent
    // alike.
    const QByteArray applicationName = QCoreApplication::applicationName().toLatin1();
    const QByteArray applicationVersion = QCoreApplication::applicationVersion().toLatin1();

    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart namePart;
    namePart.setBody(applicationName);
    QHttpPart versionPart;
    versionPart.setBody(applicationVersion);
    QHttpPart dumpPart;
    dumpPart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray("form-data; name=\"upload_file_minidump\"; filename=\"") + formFileName(fileName)
                           + QByteArray("\""));
    dumpPart.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));

    delete m_dumpFile;
    m_dumpFile = new QFile(abs_file_path);
    // On a failed open nothing is sent and finished is never emitted.
    if (!m_dumpFile->open(QIODevice::ReadOnly)) {
        delete multiPart;
        delete m_dumpFile;
        m_dumpFile = nullptr;
        return;
    }
    dumpPart.setBodyDevice(m_dumpFile);
    // The file must outlive the request body that reads it; making the reply the body's parent
    // below lets all three go away together.
    m_dumpFile->setParent(multiPart);
    multiPart->append(namePart);
    multiPart->append(versionPart);
    multiPart->append(dumpPart);
    if (!m_comment.isEmpty()) {
        QHttpPart commentPart;
        commentPart.setHeader(QNetworkRequest::ContentDispositionHeader,
                              QByteArrayLiteral("form-data; name=\"comments\""));
        commentPart.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain; charset=utf-8"));
        commentPart.setBody(m_comment.toUtf8());
        multiPart->append(commentPart);
    }

    m_uploadRequest.setRawHeader("User-Agent", applicationName + '/' + applicationVersion);
    // The transfer is aborted when no data moves for kTransferTimeoutMs.
    m_uploadRequest.setTransferTimeout(kTransferTimeoutMs);
    m_answer.clear();
    m_answerTooLarge = false;
    // The answer state is reset before posting, because onReadyRead adds to it.
    m_reply = m_accessManager.post(m_uploadRequest, multiPart);
    multiPart->setParent(m_reply);

    connect(m_reply, SIGNAL(uploadProgress(qint64, qint64)), this, SLOT(onUploadProgress(qint64, qint64)));
    connect(m_reply, SIGNAL(error(QNetworkReply::NetworkError)), this, SLOT(onError(QNetworkReply::NetworkError)));
    connect(m_reply, SIGNAL(readyRead()), this, SLOT(onReadyRead()));
    connect(m_reply, SIGNAL(finished()), this, SLOT(onUploadFinished()));
}

void QBreakpadHttpUploader::onUploadProgress(qint64 sent, qint64 total)
{
    qDebug("upload progress: %lld/%lld", static_cast<long long>(sent), static_cast<long long>(total));
}

void QBreakpadHttpUploader::onError(QNetworkReply::NetworkError err)
{
    qDebug() << err;
}

void QBreakpadHttpUploader::onReadyRead()
{
    if (!m_reply || m_answerTooLarge)
        return;
    // Reads at most one byte past the limit, just enough to detect an oversize answer: with the
    // limit N and N-10 bytes held, up to 11 bytes are read.
    m_answer += m_reply->read(kMaxAnswerSize + 1 - m_answer.size());
    if (m_answer.size() > kMaxAnswerSize) {
        m_answerTooLarge = true;
        m_answer.truncate(static_cast<int>(kMaxAnswerSize));
        // Aborting ends the reply with an error, so onUploadFinished reports it; the first N bytes
        // are kept.
        m_reply->abort();
    }
}

void QBreakpadHttpUploader::onUploadFinished()
{
    if (!m_reply)
        return;
    // Drains any bytes still waiting before the answer is read.
    onReadyRead();
    const QString answer = QString::fromUtf8(m_answer);
    qDebug() << "Upload finished";
    qDebug() << "Answer: " << answer;
    if (m_reply->error() != QNetworkReply::NoError) {
        // After an abort the reason given is the oversize answer rather than the generic cancel
        // text.
        const QString reason = m_answerTooLarge ? QStringLiteral("The answer is too large") : m_reply->errorString();
        qWarning("Upload error: %d - %s", static_cast<int>(m_reply->error()), reason.toLocal8Bit().constData());
    } else {
        qDebug() << "Upload to " << m_uploadRequest.url().toString() << " success!";
        // Closed first: some systems refuse to delete an open file.
        m_dumpFile->close();
        m_dumpFile->remove();
    }
    // finished is emitted while the reply is still valid; the handler connects it to deleteLater,
    // so the lines below still run on a live object.
    emit finished(answer);
    m_reply->close();
    m_reply->deleteLater();
    m_reply = nullptr;
    // On success the file has already been closed and removed from disk; in both cases the file
    // object goes here.
    delete m_dumpFile;
    m_dumpFile = nullptr;
}
