#pragma once

#include <QString>
#include <QtGlobal>

// One router address of a router advertisement, with its preference as a default router.
struct ICMPRouterAddress {
    QString Address; // dotted-decimal
    qint32 Preference = 0;
};
