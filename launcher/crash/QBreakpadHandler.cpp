/*
 * Installs crash capture for the launcher and prepares, ahead of any crash, everything the capture
 * callback needs. setDumpDirectory resolves the dump folder, fills the static reporter command
 * line and creates platform::CrashCapture with onMinidumpWritten as its callback. That callback
 * only appends into fixed buffers and starts the reporter, so it allocates nothing. The reporter's
 * language is kept in two slots and switched by an atomic index. sendDumps uploads each leftover
 * dump through an uploader that deletes itself when done.
 */
#include "QBreakpadHandler.h"

#include "QBreakpadHttpUploader.h"

#include "platform/CrashCapture.h"
#include "platform/ExecutableName.h"
#include "platform/Processes.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <atomic>
#include <cstring>

namespace {

// The crash reporter's command line, kept ready in plain memory for the moment of a crash.
// The language has two slots so that a change never tears the one a crash may be reading.
struct ReporterCommand {
    char program[4096] = {};
    char language[2][64] = {};
    // The index of the slot the callback reads; setReporterLanguage fills the other slot first and
    // only then moves this index.
    std::atomic<int> currentLanguage{0};
    char dumpPath[4096 + 64] = {};
    char logLine[4096 + 128] = {};
};

ReporterCommand g_reporter;

// Appends to a fixed buffer without allocating; the text is cut where the buffer ends.
void appendText(char *buffer, size_t capacity, size_t &length, const char *text)
{
    // length carries over between calls, so successive appends join up, and one byte is always
    // kept for the terminator: with capacity 8 and length 5, appending "abcd" writes "ab", then
    // '\0' at index 7.
    for (; *text && length + 1 < capacity; ++text)
        buffer[length++] = *text;
    buffer[length] = '\0';
}

void copyText(char *buffer, size_t capacity, const QByteArray &text)
{
    size_t length = 0;
    appendText(buffer, capacity, length, text.constData());
}

QString storedLanguage()
{
    QSettings settings(QStringLiteral("launcher_settings.ini"), QSettings::IniFormat);
    // A missing key gives an empty string, which the reporter then receives as an empty language.
    return settings.value(QStringLiteral("LANGUAGE")).toString();
}

}

bool onMinidumpWritten(const char *directory, const char *identifier, void *, bool success)
{
    size_t length = 0;
    // Builds directory + "/" + identifier; each part is cut at the buffer's end instead of
    // overflowing.
    appendText(g_reporter.dumpPath, sizeof(g_reporter.dumpPath), length, directory);
    appendText(g_reporter.dumpPath, sizeof(g_reporter.dumpPath), length, "/");
    appendText(g_reporter.dumpPath, sizeof(g_reporter.dumpPath), length, identifier);

    length = 0;
    appendText(g_reporter.logLine, sizeof(g_reporter.logLine), length,
               success ? "Succeed to write minidump" : "Failed to write minidump");
    appendText(g_reporter.logLine, sizeof(g_reporter.logLine), length, ", dump path: ");
    appendText(g_reporter.logLine, sizeof(g_reporter.logLine), length, g_reporter.dumpPath);
    appendText(g_reporter.logLine, sizeof(g_reporter.logLine), length, "\n");
    platform::CrashCapture::writeDiagnostic(g_reporter.logLine);

    // A null-terminated argument list in the style of argv, built only from static buffers.
    const char *const arguments[] = {g_reporter.program,
                                     "--language",
                                     g_reporter.language[g_reporter.currentLanguage.load()],
                                     "--dump",
                                     g_reporter.dumpPath,
                                     nullptr};
    // The program stays empty until setDumpDirectory has run, and then no reporter is started; the
    // capture's own success flag is passed back unchanged.
    if (g_reporter.program[0] != '\0')
        platform::CrashCapture::startDetached(g_reporter.program, arguments);
    return success;
}

QBreakpadHandler &QBreakpadHandler::instance()
{
    // 0: not created, 1: being created, 2: created.
    static QAtomicInt state(0);
    static QBreakpadHandler *handler = nullptr;
    if (state.loadAcquire() != 2) {
        if (state.testAndSetOrdered(0, 1)) {
            handler = new QBreakpadHandler();
            state.storeRelease(2);
        } else {
            while (state.loadAcquire() != 2)
                QThread::yieldCurrentThread();
        }
    }
    return *handler;
}

QBreakpadHandler::QBreakpadHandler() = default;

QBreakpadHandler::~QBreakpadHandler() = default;

bool QBreakpadHandler::isCapturing() const
{
    return m_exceptionHandler && m_exceptionHandler->isInstalled();
}

void QBreakpadHandler::setDumpDirectory(const QString &path)
{
    QString directory = path;
    // A relative path is resolved against the program's folder, not the working folder; cleanPath
    // folds "." and ".." parts.
    if (QDir::isRelativePath(directory))
        directory = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + directory);
    QDir().mkpath(directory);
    // The result of mkpath is not checked; whether the folder exists afterwards decides instead.
    if (!QDir(directory).exists()) {
        qDebug("Failed to set dump path which not exists: %s", directory.toLocal8Bit().constData());
        return;
    }
    // This return comes after the existence check, so later calls neither move the dump folder nor
    // change m_dumpDirectory.
    if (m_exceptionHandler)
        return;  // the capture stays as it was first installed

    // The reporter lies beside the program, whatever folder the program was started from.
    const QString reporter = QCoreApplication::applicationDirPath() + QLatin1Char('/')
                             + QString::fromStdString(platform::executableFileName("CrashReporter.exe"));
    // encodeName gives the 8-bit file name form the capture uses; longer names are cut at 4095
    // bytes.
    copyText(g_reporter.program, sizeof(g_reporter.program), QFile::encodeName(reporter));
    setReporterLanguage(storedLanguage());

    m_dumpDirectory = directory;
    m_exceptionHandler = std::make_unique<platform::CrashCapture>(QFile::encodeName(directory).toStdString(),
                                                                  onMinidumpWritten, nullptr);
    // m_exceptionHandler is kept even when installing fails, so isCapturing reports false and
    // later calls still return above.
    if (!m_exceptionHandler->isInstalled())
        qWarning() << "Crash capture not installed:" << QString::fromStdString(m_exceptionHandler->errorText());
}

bool QBreakpadHandler::isReporterRunning() const
{
    // canonicalFilePath is empty for a missing file, so no reporter counts as running; comparing
    // canonical paths matches differently spelled paths to the same file.
    const QString reporter = QFileInfo(QFile::decodeName(g_reporter.program)).canonicalFilePath();
    if (reporter.isEmpty())
        return false;
    for (const platform::ProcessEntry &process : platform::runningProcesses()) {
        if (QFileInfo(QString::fromStdString(process.executablePath)).canonicalFilePath() == reporter)
            return true;
    }
    return false;
}

void QBreakpadHandler::setUploadAddress(const QUrl &address)
{
    m_uploadAddress = address;
}

void QBreakpadHandler::setReporterLanguage(const QString &languageCode)
{
    // With current slot 0, slot 1 is filled and then published, while a crash during the copy
    // still reads the complete slot 0.
    const int next = 1 - g_reporter.currentLanguage.load();
    copyText(g_reporter.language[next], sizeof(g_reporter.language[next]), languageCode.toUtf8());
    g_reporter.currentLanguage.store(next);
}

void QBreakpadHandler::sendDumps()
{
    // The directory is only set once setDumpDirectory has succeeded.
    if (m_dumpDirectory.isEmpty())
        return;
    const QStringList names = QDir(m_dumpDirectory).entryList({QStringLiteral("*.dmp")});
    for (const QString &name : names) {
        qDebug() << "Sending" << name;
        // Each dump gets its own parentless uploader, which deleteLater removes after it emits
        // finished.
        auto *uploader = new QBreakpadHttpUploader(m_uploadAddress, nullptr);
        connect(uploader, &QBreakpadHttpUploader::finished, uploader, &QObject::deleteLater);
        uploader->uploadDump(m_dumpDirectory + QLatin1Char('/') + name);
    }
}
