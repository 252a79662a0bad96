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

    // How many leading entries of the process's arguments Qt may read as its own options:
    // everything before a "--". What follows it is ours alone, so an address handed over
    // by the system can never act as a Qt option (a plugin folder, a platform).
    static int qtArgumentCount(int argc, char *argv[]);
    // The entries from index first on, decoded as Qt decodes the command line.
    static QStringList decodedArguments(int first, int argc, char *argv[]);

private:
    QStringList _arguments;
};
