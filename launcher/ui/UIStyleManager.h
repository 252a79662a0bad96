#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// Hands the style file beside the program ("UIStyle.json") to the QML windows and turns
// relative image paths into file addresses inside the application folder.
class UIStyleManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant style READ style CONSTANT)
    Q_PROPERTY(QString appDir READ appDir CONSTANT)
public:
    static UIStyleManager &instance();

    // The application folder is the working folder at construction time.
    explicit UIStyleManager(QObject *parent = nullptr);
    explicit UIStyleManager(const QString &applicationFolder, QObject *parent = nullptr);

    void init(const QString &path);

    QVariant style() const;
    QString appDir() const;
    Q_INVOKABLE QString img(QString imgRelativePath) const;

private:
    QVariant _style;
    QString _appDir;
};
