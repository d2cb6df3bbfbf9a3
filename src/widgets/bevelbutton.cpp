/*
 * Turns a QToolButton into a bevel button whose checkable state means latching; setPicture and
 * setCaption both end in updateStyle, which picks the tool button style from the current icon and
 * caption.
 */
#include "widgets/bevelbutton.h"

#include <QImage>
#include <QPixmap>

BevelButton::BevelButton(const QString &caption, QWidget *parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setCaption(caption);
}

void BevelButton::setLatching(bool latching)
{
    setCheckable(latching);
}

void BevelButton::setPicture(const QImage &picture)
{
    setIcon(QIcon(QPixmap::fromImage(picture)));
    setIconSize(picture.size());
    updateStyle();
}

void BevelButton::setCaption(const QString &caption)
{
    setText(caption);
    updateStyle();
}

void BevelButton::nextCheckState()
{
    // A click only ever puts a latching button down.
    if (!isChecked())
        setChecked(true);
}

void BevelButton::updateStyle()
{
    // An icon with a whitespace-only caption shows alone; no icon means text only.
    const bool blank = text().trimmed().isEmpty();
    if (icon().isNull())
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    else
        setToolButtonStyle(blank ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}
