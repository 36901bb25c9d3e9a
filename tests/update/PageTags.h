// The META tags of test update pages.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

inline QString Meta(const QString& name, const QString& content)
{
    return QStringLiteral("<META NAME=\"%1\" CONTENT=\"%2\">").arg(name, content);
}

// The digest tag of a package; on a page, a later tag replaces an earlier one.
inline QString Digest(const QByteArray& package)
{
    return Meta("mxSHA256", QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex());
}
