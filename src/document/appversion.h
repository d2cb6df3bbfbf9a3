#pragma once

#include <QString>

// The application's short version text; every map file written begins with it.
inline const QString kAppShortVersion = QStringLiteral("2.0");
