/*
 * Table-driven checks of CommandLine: each test slot pairs with a _data slot whose rows QFETCH
 * reads one at a time, and each row builds a fresh CommandLine from a list whose first entry
 * stands for the program path. The rows pin down exact, case-sensitive flag matching, first-match
 * option values, the "--" address hand-off, and how a raw argv is split between what Qt sees and
 * what the launcher decodes itself.
 */
#include "startup/CommandLine.h"

#include <QtTest>

class CommandLineTest : public QObject
{
    Q_OBJECT
private slots:
    void flags_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("present");
        QTest::newRow("anywhere") << QStringList{"launcher", "-test", "-log"} << "-log" << true;
        QTest::newRow("capital letter") << QStringList{"launcher", "-Log"} << "-log" << false;
        QTest::newRow("repeated") << QStringList{"launcher", "-log", "-log"} << "-log" << true;
        // A flag must match a whole argument, so "-test-launcher" does not count as "-test".
        QTest::newRow("prefix only") << QStringList{"launcher", "-test-launcher"} << "-test" << false;
        // Position zero is searched too: a list holding only "-log" reports the flag present.
        QTest::newRow("program path") << QStringList{"-log"} << "-log" << true;
    }
    void flags()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, flag);
        QFETCH(bool, present);
        QCOMPARE(CommandLine(arguments).hasFlag(flag), present);
    }

    void optionValues_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<QString>("value");
        QTest::newRow("value") << QStringList{"launcher", "-version", "1.2"} << true << "1.2";
        // An option given as the last argument has no value, so the optional is empty rather than
        // holding an empty string.
        QTest::newRow("last argument") << QStringList{"launcher", "-log", "-version"} << false << QString();
        QTest::newRow("first of two") << QStringList{"launcher", "-version", "a", "-version", "b"} << true << "a";
        // The next argument is taken as the value even when it looks like a flag.
        QTest::newRow("a flag as value") << QStringList{"launcher", "-version", "-log"} << true << "-log";
        QTest::newRow("missing") << QStringList{"launcher", "-log"} << false << QString();
    }
    void optionValues()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, hasValue);
        QFETCH(QString, value);
        const std::optional<QString> found = CommandLine(arguments).optionValue(QStringLiteral("-version"));
        QCOMPARE(found.has_value(), hasValue);
        if (hasValue)
            QCOMPARE(*found, value);
    }

    void urlHandOff_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("handOff");
        QTest::newRow("address") << QStringList{"launcher", "--", "orv://token=a"} << true;
        // Hand-off needs exactly three entries: program, "--" and one address. A fourth entry, or
        // nothing after "--", makes it a normal start.
        QTest::newRow("two values") << QStringList{"launcher", "--", "orv://token=a", "x"} << false;
        QTest::newRow("no value") << QStringList{"launcher", "--"} << false;
        QTest::newRow("other first") << QStringList{"launcher", "-log", "orv://token=a"} << false;
    }
    void urlHandOff()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, handOff);
        const CommandLine commandLine(arguments);
        QCOMPARE(commandLine.isUrlHandOff(), handOff);
        // For hand-off rows the address is arguments.at(2), the entry after "--"; otherwise
        // handOffUrl must return a null QString.
        QCOMPARE(commandLine.handOffUrl(), handOff ? arguments.at(2) : QString());
    }

    // Qt is given only what comes before "--"; the rest is ours, decoded as Qt decodes it.
    void qtSeesNothingAfterDoubleDash_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("qtCount");
        // qtCount is the index of "--" when present, else argc: for "launcher", "-log", "--",
        // "-platform", "x" it is 2, so Qt sees only the program and "-log".
        QTest::newRow("hand-off") << QStringList{"launcher", "--", "-platformpluginpath"} << 1;
        QTest::newRow("flags, then --") << QStringList{"launcher", "-log", "--", "-platform", "x"} << 2;
        QTest::newRow("no --") << QStringList{"launcher", "-reverse", "-log"} << 3;
    }
    void qtSeesNothingAfterDoubleDash()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, qtCount);
        // The QByteArrays own the bytes the char pointers point into, so bytes must outlive argv
        // and must not change after the pointers are taken.
        std::vector<QByteArray> bytes;
        for (const QString &argument : arguments)
            bytes.push_back(argument.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &argument : bytes)
            argv.push_back(argument.data());
        const int argc = static_cast<int>(argv.size());
        QCOMPARE(CommandLine::qtArgumentCount(argc, argv.data()), qtCount);
        // decodedArguments must return everything from qtCount on, "--" included: for the second
        // row that is "--", "-platform", "x".
        QCOMPARE(CommandLine::decodedArguments(qtCount, argc, argv.data()), arguments.mid(qtCount));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLine_test.moc"
