#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The launcher's command line: flags are whole, case-sensitive arguments found anywhere;
// an option takes the argument right after its first occurrence, whatever that is.
class CommandLine
{
public:
    explicit CommandLine(QStringList arguments);

    bool hasFlag(const QString &flag) const;
    std::optional<QString> optionValue(const QString &option) const;

    // The form in which the system hands an orv: address over: `launcher -- <address>`.
    bool isUrlHandOff() const;
    QString handOffUrl() const;

private:
    QStringList _arguments;
};
