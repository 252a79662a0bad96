#pragma once

#include "orvcore_export.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QuaZip;
class ZipEntryStream;

// Extracts every entry of one zip archive into one folder and reports its progress. Runs
// synchronously on the calling thread (normally a worker thread); an archive that fails its
// checks or an entry that cannot be written leaves nothing of the extraction behind.
class ORVCORE_EXPORT Unzipper : public QObject
{
    Q_OBJECT
public:
    explicit Unzipper(QObject *parent = nullptr);
    virtual ~Unzipper();

    void setArcFilename(const QString &arcFilename);
    void setOutputDir(const QString &outputDir);

public slots:
    void startExtract();

signals:
    void progressChanged(double progress);
    void extractStarted(bool success);
    void extractFinished(bool success);

private:
    bool extractCurrentEntry(QuaZip &zip, ZipEntryStream &stream, const QString &targetPath, const QString &name);
    bool preparePath(const QString &targetPath, const QString &relativeFolder);
    void rollBack();

    QString _arcFilename;
    QString _outputDir;
    int _filesCount = 0;
    // Files and folders this extraction created, in creation order, for the roll-back.
    QStringList _extractedFiles;
    QStringList _createdFolders;
    // Folders already found to be real folders (not links) during this extraction.
    QSet<QString> _knownFolders;
};
