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

  private:
    QFont font_;
    QHash<QString, Text> texts_;
};
