#pragma once

#include <QRasterWindow>
#include <QStringList>

// The demo game's only window: what the launcher handed over, readable at a glance.
class DemoClientWindow : public QRasterWindow
{
    Q_OBJECT
public:
    explicit DemoClientWindow(const QStringList &arguments);

    // The command line as shown: every argument quoted, the session token masked.
    static QString displayedCommandLine(const QStringList &arguments);
    // The value after `option`, or an empty string when the option is missing.
    static QString optionValue(const QStringList &arguments, const QString &option);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QStringList _lines;
};
