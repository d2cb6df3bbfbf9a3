#pragma once

#include <QFile>
#include <QHash>
#include <QString>

// The servers that start.sh runs, as its env file describes them; empty when there is none.
inline QHash<QString, QString> realPeers()
{
    QHash<QString, QString> settings;
    QFile file(qEnvironmentVariable("VANTOR_MAIL_PEERS"));
    if (!file.open(QIODevice::ReadOnly))
        return settings;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            settings.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return settings;
}
