#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

// Laid-out texts of one font, kept from one redraw to the next: the map draws the same titles and drop
// numbers at every mouse movement, and laying a text out costs far more than drawing it.
class TextCache
{
  public:
    struct Text {
        QStaticText layout;
        qreal width = 0; // the advance of the whole text on one line
    };

    // The font the texts are laid out in; a change of font forgets every text.
    void setFont(const QFont &font);
    const QFont &font() const { return font_; }

    // The text laid out in the font. The reference holds until the next call.
    const Text &text(const QString &text);

    // How many texts are kept before the cache starts again. A drawing that asks for no more different
    // texts than this never lays one out twice.
    void setCapacity(qsizetype capacity) { capacity_ = capacity; }

  private:
    QFont font_;
    qsizetype capacity_ = 50'000;
    QHash<QString, Text> texts_;
};
