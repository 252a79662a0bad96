// Extraction benchmark: the launcher's Unzipper against bsdtar on the same release-like archive
// (about 2000 files, mostly incompressible, 500 MiB by default), in one run.
//   orv-extraction-bench <work folder> [size MiB] [runs]
// Prints name=value lines:
//   extraction_vs_bsdtar  our extraction speed / bsdtar's (target >= 0.9); best of the runs
//                         (5 by default) each
//   ours_seconds, bsdtar_seconds
//   cpu_vs_bsdtar         bsdtar's processor time (user + system) / ours, best run each: on a
//                         machine busy with other work it varies far less than the wall clock

#include "selfupdate/Unzipper.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <zlib.h>

#include <cstdio>

#include <sys/resource.h>

namespace {

constexpr int fileCount = 2000;

struct Timing {
    double seconds = -1;
    double cpuSeconds = -1;
};

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool makeArchive(const QString &path, qint64 totalBytes)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    QRandomGenerator random(59);
    const qint64 average = totalBytes / fileCount;
    for (int i = 0; i < fileCount; ++i) {
        // Sizes spread from a few KiB to twice the average, as in a program folder.
        const qint64 size = 4096 + qint64(random.bounded(quint32(2 * average)));
        QByteArray data(int(size), Qt::Uninitialized);
        const bool text = i % 10 == 0;  // a tenth compresses well (scripts, QML, translations)
        if (text) {
            for (qint64 j = 0; j < size; ++j)
                data[int(j)] = char('a' + (j * 7 + i) % 26);
        } else {
            random.fillRange(reinterpret_cast<quint32 *>(data.data()), int(size / 4));
        }
        QuaZipFile out(&zip);
        const QString name = QStringLiteral("release/folder%1/file%2.bin").arg(i % 40).arg(i);
        if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, 1) || out.write(data) != size)
            return false;
        out.close();
    }
    zip.close();
    return zip.getZipError() == ZIP_OK;
}

// Both tools read the archive from memory, as the launcher does right after downloading it.
void warmPageCache(const QString &archive)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.read(1 << 20).isEmpty()) {
    }
}

// Neither tool may pay for writing back what the other one wrote before it; neither syncs
// what it writes itself.
void settle(const QString &output)
{
    QDir(output).removeRecursively();
    QProcess::execute(QStringLiteral("sync"), QStringList());
}

Timing timeOurs(const QString &archive, const QString &output)
{
    settle(output);
    Unzipper unzipper;
    unzipper.setArcFilename(archive);
    unzipper.setOutputDir(output);
    bool success = false;
    QObject::connect(&unzipper, &Unzipper::extractFinished, [&](bool ok) { success = ok; });
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer clock;
    clock.start();
    unzipper.startExtract();
    Timing timing;
    if (success) {
        timing.seconds = clock.nsecsElapsed() / 1e9;
        timing.cpuSeconds = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    }
    return timing;
}

Timing timeBsdtar(const QString &archive, const QString &output)
{
    settle(output);
    QDir().mkpath(output);
    const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer clock;
    clock.start();
    const int result = QProcess::execute(QStringLiteral("bsdtar"), {QStringLiteral("-xf"), archive, QStringLiteral("-C"), output});
    Timing timing;
    if (result == 0) {
        timing.seconds = clock.nsecsElapsed() / 1e9;
        timing.cpuSeconds = cpuSeconds(RUSAGE_CHILDREN) - cpuBefore;
    }
    return timing;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "orv.selfupdate.info=false");
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: orv-extraction-bench <work folder> [size MiB] [runs]\n");
        return 2;
    }
    const QDir work(arguments.at(1));
    const qint64 sizeMiB = arguments.size() > 2 ? arguments.at(2).toLongLong() : 500;
    QDir().mkpath(work.path());
    const QString archive = work.filePath(QStringLiteral("release-%1.zip").arg(sizeMiB));
    if (!QFile::exists(archive) && !makeArchive(archive, sizeMiB << 20)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(archive));
        return 1;
    }
    const int runs = arguments.size() > 3 ? qMax(1, arguments.at(3).toInt()) : 5;
    warmPageCache(archive);
    Timing ours{1e9, 1e9};
    Timing bsdtar{1e9, 1e9};
    for (int run = 0; run < runs; ++run) {
        // Alternating who goes first, so that neither gains from what the machine did before.
        Timing b;
        Timing o;
        if (run % 2 == 0) {
            b = timeBsdtar(archive, work.filePath(QStringLiteral("out-bsdtar")));
            o = timeOurs(archive, work.filePath(QStringLiteral("out-ours")));
        } else {
            o = timeOurs(archive, work.filePath(QStringLiteral("out-ours")));
            b = timeBsdtar(archive, work.filePath(QStringLiteral("out-bsdtar")));
        }
        if (b.seconds < 0 || o.seconds < 0) {
            std::fprintf(stderr, "an extraction failed (is bsdtar installed? apt-get install libarchive-tools)\n");
            return 1;
        }
        bsdtar = {qMin(bsdtar.seconds, b.seconds), qMin(bsdtar.cpuSeconds, b.cpuSeconds)};
        ours = {qMin(ours.seconds, o.seconds), qMin(ours.cpuSeconds, o.cpuSeconds)};
    }
    QDir(work.filePath(QStringLiteral("out-bsdtar"))).removeRecursively();
    QDir(work.filePath(QStringLiteral("out-ours"))).removeRecursively();
    std::printf("ours_seconds=%.3f\nbsdtar_seconds=%.3f\nextraction_vs_bsdtar=%.2f\n", ours.seconds, bsdtar.seconds,
                bsdtar.seconds / ours.seconds);
    std::printf("ours_cpu_seconds=%.3f\nbsdtar_cpu_seconds=%.3f\ncpu_vs_bsdtar=%.2f\n", ours.cpuSeconds, bsdtar.cpuSeconds,
                bsdtar.cpuSeconds / ours.cpuSeconds);
    return 0;
}
