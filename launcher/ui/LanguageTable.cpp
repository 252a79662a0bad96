/*
 * Holds one table of interface languages and a translator per distinct code, filled once by
 * fill(), which must run before setLanguage. setLanguage loads the chosen code's .qm file into its
 * translator and installs it, falling back to English. languageCodeFor maps a locale to one of the
 * table's codes.
 */
#include "ui/LanguageTable.h"
#include "LauncherLogging.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>


namespace {
const QString defaultLanguageCode = QStringLiteral("en");
}

LanguageTable &LanguageTable::instance()
{
    static LanguageTable table;
    return table;
}

void LanguageTable::fill()
{
    // This guard keeps the translator pointers already handed to Qt the same ones held in the map.
    if (!_languages.isEmpty())
        return;
    // Display names are shown as they stand, in English, whatever the interface language.
    _languages = {
        {QStringLiteral("Russian"), QStringLiteral("ru")},
        {QStringLiteral("English"), QStringLiteral("en")},
        {QStringLiteral("Simplified Chinese"), QStringLiteral("zh-cn")},
        {QStringLiteral("Traditional Chinese"), QStringLiteral("zh-tw")},
        {QStringLiteral("French"), QStringLiteral("fr")},
        {QStringLiteral("German"), QStringLiteral("de")},
        {QStringLiteral("Italian"), QStringLiteral("it")},
        {QStringLiteral("Brazilian"), QStringLiteral("pt-br")},
        {QStringLiteral("Spanish"), QStringLiteral("es")},
        {QStringLiteral("Polish"), QStringLiteral("pl")},
        {QStringLiteral("Hungarian"), QStringLiteral("hu")},
        {QStringLiteral("Czech"), QStringLiteral("cs")},
        {QStringLiteral("Koreana"), QStringLiteral("ko")},
    };
    // Translators are never deleted: Qt keeps pointers to every one installed.
    _translators.insert(defaultLanguageCode, new QTranslator);
    // English is inserted first, so the list's "en" entry finds it and shares it. Thirteen codes
    // end with thirteen translators.
    for (const auto &language : qAsConst(_languages)) {
        if (!_translators.contains(language.second))
            _translators.insert(language.second, new QTranslator);
    }
}

const QList<QPair<QString, QString>> &LanguageTable::languages() const
{
    return _languages;
}

void LanguageTable::setLanguage(const QString &code)
{
    qCInfo(lcLanguage) << "Set application language:" << code;
    // An empty code or one outside the table, such as "ja", falls back to English rather than
    // failing.
    if (!code.isEmpty() && _translators.contains(code)) {
        loadAndInstall(code);
        return;
    }
    qCInfo(lcLanguage) << "Use default language: en";
    loadAndInstall(defaultLanguageCode);
}

void LanguageTable::loadAndInstall(const QString &code)
{
    QTranslator *translator = _translators.value(code);
    // A failed load is only logged. The translator is installed anyway and, being empty, leaves
    // texts in their source form.
    const bool loaded = translator->load(QStringLiteral("translations/launcher_") + code + QStringLiteral(".qm"));
    qCInfo(lcLanguage) << loaded;
    QCoreApplication::installTranslator(translator);
}

QString LanguageTable::systemLanguageCode()
{
    return languageCodeFor(QLocale::system());
}

QString LanguageTable::languageCodeFor(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        // Any script other than Simplified Han, including an unset one, maps to "zh-tw".
        return locale.script() == QLocale::SimplifiedHanScript ? QStringLiteral("zh-cn") : QStringLiteral("zh-tw");
    case QLocale::Czech:
        return QStringLiteral("cs");
    case QLocale::French:
        return QStringLiteral("fr");
    case QLocale::German:
        return QStringLiteral("de");
    case QLocale::Hungarian:
        return QStringLiteral("hu");
    case QLocale::Italian:
        return QStringLiteral("it");
    case QLocale::Korean:
        return QStringLiteral("ko");
    case QLocale::Polish:
        return QStringLiteral("pl");
    case QLocale::Portuguese:
        // Every Portuguese locale, European included, maps to "pt-br", the table's only Portuguese
        // code.
        return QStringLiteral("pt-br");
    case QLocale::Russian:
        return QStringLiteral("ru");
    case QLocale::Spanish:
        return QStringLiteral("es");
    default:
        return defaultLanguageCode;
    }
}
