/*
 * Checks the command line the demo client displays: every argument is quoted except the value
 * after "-Token", which shows as eight asterisks, and a trailing "-Token" with no value stays as
 * it is. It also checks that optionValue finds "-lang" exactly when it is given.
 */
#include "DemoClientWindow.h"

#include <QTest>

// The demo client shows its command line to whoever looks at the screen: never the token.
class DemoClientWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void commandLineIsShownWithTheTokenMasked_data();
    void commandLineIsShownWithTheTokenMasked();
};

void DemoClientWindowTest::commandLineIsShownWithTheTokenMasked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown");
    QTest::newRow("launcher's order") << QStringList {"-Login", "Player One", "-Token", "s3cr3t", "-lang", "de", "-windowed"}
                                      << R"("-Login" "Player One" "-Token" ******** "-lang" "de" "-windowed")";
    QTest::newRow("empty login") << QStringList {"-Login", "", "-Token", "s3cr3t", "-lang", "en", "-fullscreen"}
                                 << R"("-Login" "" "-Token" ******** "-lang" "en" "-fullscreen")";
    // Nothing follows "-Token", so there is no value to hide.
    QTest::newRow("token last") << QStringList {"-Token"} << R"("-Token")";
}

void DemoClientWindowTest::commandLineIsShownWithTheTokenMasked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    QCOMPARE(DemoClientWindow::displayedCommandLine(arguments), shown);
    QCOMPARE(DemoClientWindow::optionValue(arguments, QStringLiteral("-lang")).isEmpty(), !arguments.contains("-lang"));
}

QTEST_MAIN(DemoClientWindowTest)
#include "DemoClientWindow_test.moc"
