#include "platform/SharedLibrary.h"

#include <QTest>

// Libraries loaded while the program runs are found where its linked ones are (this test's
// run path holds the downloader library's folder), and their functions by name.
class SharedLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsFromTheRunPathAndFindsFunctionsByName()
    {
        std::string error;
        void *library = platform::loadLibrary("orv-downloader", error);
        QVERIFY2(library, error.c_str());
        QVERIFY(platform::libraryFunction(library, "dl_init", 2));
        QVERIFY(platform::libraryFunction(library, "dl_installed_build", 17));
        QVERIFY(!platform::libraryFunction(library, "dl_no_such_function", 99));
        // Loading again gives the library already loaded.
        QCOMPARE(platform::loadLibrary("orv-downloader", error), library);
    }

    void missingLibrarySaysWhich()
    {
        std::string error;
        QVERIFY(!platform::loadLibrary("orv-no-such-library", error));
        QVERIFY2(error.find("liborv-no-such-library.so") != std::string::npos, error.c_str());
        QVERIFY(!platform::libraryFunction(nullptr, "dl_init", 2));
    }
};

QTEST_GUILESS_MAIN(SharedLibraryTest)
#include "SharedLibrary_test.moc"
