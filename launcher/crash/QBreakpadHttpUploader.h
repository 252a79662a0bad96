#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <QFile>

// Sends one minidump to the crash collection service as a multipart form (application name,
// version and the dump file) and deletes the dump once the service has accepted it.
class QBreakpadHttpUploader : public QObject
{
    Q_OBJECT
public:
    // Longest pause in the transfer before the upload is given up.
    static constexpr int kTransferTimeoutMs = 60 * 1000;
    // The service's answer is a short note; anything longer is cut off here.
    static constexpr qint64 kMaxAnswerSize = 64 * 1024;

    explicit QBreakpadHttpUploader(const QUrl &url, QObject *parent = nullptr);
    ~QBreakpadHttpUploader() override;

    // The filename parameter of the form: the name with quotes and line breaks escaped, so the
    // name cannot end the parameter or add header lines.
    static QByteArray formFileName(const QString &fileName);

    // A note from the player, sent as one more form field ("comments") when not empty.
    void setComment(const QString &comment) { m_comment = comment; }
    bool isUploading() const { return !m_reply.isNull(); }

public slots:
    void uploadDump(QString abs_file_path);

signals:
    void finished(QString answer);

private slots:
    void onUploadProgress(qint64 sent, qint64 total);
    void onError(QNetworkReply::NetworkError err);
    void onReadyRead();
    void onUploadFinished();

private:
    QNetworkAccessManager m_accessManager;
    QNetworkRequest m_uploadRequest;
    QPointer<QNetworkReply> m_reply;
    QPointer<QFile> m_dumpFile;
    QString m_comment;
    QByteArray m_answer;
    bool m_answerTooLarge = false;
};
