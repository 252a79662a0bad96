/*
 * Queries one fixed argument list by exact match, and splits the raw process arguments at the
 * first "--" before Qt reads them.
 */
#include "CommandLine.h"

#include <cstring>

CommandLine::CommandLine(QStringList arguments)
    : _arguments(std::move(arguments))
{
}

bool CommandLine::hasFlag(const QString &flag) const
{
    return _arguments.contains(flag);
}

std::optional<QString> CommandLine::optionValue(const QString &option) const
{
    const int index = _arguments.indexOf(option);
    // An option in last place has no value. For ["launcher", "-stage"], index 1 is not below size
    // 2 minus 1, so the result is nullopt.
    if (index < 0 || index >= _arguments.size() - 1)
        return std::nullopt;
    return _arguments.at(index + 1);
}

bool CommandLine::isUrlHandOff() const
{
    return _arguments.size() == 3 && _arguments.at(1) == QLatin1String("--");
}

QString CommandLine::handOffUrl() const
{
    return isUrlHandOff() ? _arguments.at(2) : QString();
}

int CommandLine::qtArgumentCount(int argc, char *argv[])
{
    // The scan starts at 1, so the program name is never taken for "--". For "launcher -x -- a"
    // the result is 2.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return i;
    }
    return argc;
}

QStringList CommandLine::decodedArguments(int first, int argc, char *argv[])
{
    QStringList arguments;
    for (int i = first; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
