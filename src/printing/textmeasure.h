#pragma once

#include <QString>

// Something that measures text in a font it holds: a print surface, or the measuring picture of the item
// sheets' text cutter.
class TextMeasure
{
  public:
    virtual ~TextMeasure() = default;
    virtual double textWidth(const QString &text) const = 0;
};
