/*
 * Reads the font paths from the "fonts" object of UIStyle.json and registers each with Qt's font
 * database. It then publishes each font's first family name under a fixed QML property. An
 * unreadable file leaves every property unset.
 */
#include "ui/FontLoader.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>

#include <iterator>

namespace {
struct FontEntry
{
    const char *key;
    const char *contextProperty;
};

const FontEntry fontEntries[] = {
    {"regular", "fontRegularFamily"},
    {"medium", "fontMediumFamily"},
    {"bold", "fontBoldFamily"},
    {"black", "fontBlackFamily"},
};
}

void loadFonts(QQmlContext *context)
{
    qInfo() << "Loading fonts.";
    QFile file(QStringLiteral("UIStyle.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qInfo() << "   Can't open UIStyle.json file. Abort!";
        return;
    }
    // Malformed JSON or a missing "fonts" key gives an empty object. Every path is then empty,
    // registration returns -1, no family is found, and nothing is published.
    const QJsonObject fonts = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("fonts")).toObject();

    // All four are registered before any family is looked up.
    int fontIds[std::size(fontEntries)];
    for (std::size_t i = 0; i < std::size(fontEntries); ++i)
        fontIds[i] = QFontDatabase::addApplicationFont(fonts.value(QLatin1String(fontEntries[i].key)).toString());

    for (std::size_t i = 0; i < std::size(fontEntries); ++i) {
        const QStringList families = QFontDatabase::applicationFontFamilies(fontIds[i]);
        if (!families.isEmpty())
            context->setContextProperty(QLatin1String(fontEntries[i].contextProperty), families.first());
    }
    qInfo() << "   Ok!";
}
