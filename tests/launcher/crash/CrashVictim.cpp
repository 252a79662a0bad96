// A small program that links the launcher's crash handler, installs it like the launcher does
// and then crashes the way its first argument names.
#include "crash/QBreakpadHandler.h"
#include "crash/TestCrash.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QBreakpadHandler::instance().setDumpDirectory(QStringLiteral("crashes"));
    if (!QBreakpadHandler::instance().isCapturing())
        return 3;
    TestCrash::crash(QString::fromLatin1(argv[1]));
    return 4;
}
