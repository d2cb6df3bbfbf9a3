#pragma once

#include <QColor>

// The colours every picture is drawn from, so the artwork reads as one family: dark slate outlines,
// light grey bodies, blue screens, and one accent colour for each meaning.
namespace palette
{

inline const QColor ink{52, 64, 78};
inline const QColor bodyLight{233, 237, 241};
inline const QColor bodyMid{197, 206, 214};
inline const QColor bodyDark{137, 150, 163};
inline const QColor casing{78, 91, 105};
inline const QColor casingDark{47, 57, 68};
inline const QColor screenTop{96, 176, 236};
inline const QColor screenBottom{38, 112, 184};
// Paper and the like: as light as it gets without being the white that pictures lose to transparency.
inline const QColor paper{252, 252, 250};
inline const QColor green{52, 168, 83};
inline const QColor greenDark{33, 128, 59};
inline const QColor greenPale{222, 244, 228};
inline const QColor red{217, 68, 58};
inline const QColor redDark{170, 45, 37};
inline const QColor redPale{251, 228, 226};
inline const QColor blue{47, 128, 209};
inline const QColor blueDark{30, 92, 160};
inline const QColor bluePale{223, 236, 250};
inline const QColor amber{245, 179, 36};
inline const QColor amberDark{206, 138, 20};
inline const QColor navy{27, 47, 75};
inline const QColor steel{42, 111, 151};

} // namespace palette
