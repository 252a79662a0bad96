/*
 * Keeps secrets of addresses out of the log. An address shrinks to its origin, or to a fixed
 * placeholder when it is invalid or hostless.
 */
#include "LoginLogging.h"

#include <QUrl>


namespace Quillon {

QString loggableOrigin(const QUrl &address)
{
    if (!address.isValid() || address.host().isEmpty())
        return QStringLiteral("(address withheld)");
    return address.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}

QString loggableError(const QString &errorText, const QUrl &address)
{
    QString text = errorText;
    // Each spelling of the address is tried, and empty forms are skipped.
    for (const QString &form : {address.toString(), address.toDisplayString(), address.toString(QUrl::FullyEncoded)}) {
        if (!form.isEmpty())
            text.replace(form, loggableOrigin(address));
    }
    return text;
}

}
