#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class QLocale;
class QTranslator;

// The interface languages in menu order (display name, code) and one translator per code.
// One process-wide table; its translators live until the process ends.
class LanguageTable
{
public:
    static LanguageTable &instance();

    // Fills in the thirteen languages and their translators; later calls change nothing.
    void fill();
    const QList<QPair<QString, QString>> &languages() const;

    // Loads "translations/launcher_<code>.qm" and installs it in front of every translation
    // installed before; a code without a translator installs English.
    void setLanguage(const QString &code);

    static QString systemLanguageCode();
    static QString languageCodeFor(const QLocale &locale);

private:
    LanguageTable() = default;
    void loadAndInstall(const QString &code);

    QList<QPair<QString, QString>> _languages;
    QMap<QString, QTranslator *> _translators;
};
