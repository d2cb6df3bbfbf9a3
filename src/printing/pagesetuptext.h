#pragma once

#include <QString>

class QPageLayout;

// A page setup as the settings text that the application keeps while it runs: paper, orientation and
// margins, in points.
namespace printing
{

QString pageSetupText(const QPageLayout &layout);

// Sets layout from text; false, leaving layout alone, for a text this function did not write.
bool readPageSetupText(const QString &text, QPageLayout &layout);

} // namespace printing
