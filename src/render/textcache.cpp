/*
 * Keeps a QStaticText layout and width for each string in one font; a change of font, or reaching
 * capacity, empties the whole hash.
 */
#include "render/textcache.h"

#include <QFontMetricsF>

void TextCache::setFont(const QFont &font)
{
    if (font == font_)
        return;
    font_ = font;
    texts_.clear();
}

const TextCache::Text &TextCache::text(const QString &text)
{
    const auto found = texts_.constFind(text);
    if (found != texts_.cend())
        return *found;
    // When the hash is full, every kept text is dropped at once, so references returned earlier no
    // longer hold.
    if (texts_.size() >= capacity_)
        texts_.clear();
    Text made;
    made.layout.setText(text);
    made.layout.setTextFormat(Qt::PlainText);
    made.layout.setPerformanceHint(QStaticText::AggressiveCaching);
    made.layout.prepare(QTransform(), font_);
    made.width = QFontMetricsF(font_).horizontalAdvance(text);
    return *texts_.insert(text, made);
}
