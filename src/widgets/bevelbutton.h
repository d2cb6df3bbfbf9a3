#pragma once

#include <QToolButton>

// A small bevel button that never takes the keyboard focus. A latching one stays down when clicked;
// only code raises it again. A button whose caption is blank shows its picture alone.
class BevelButton : public QToolButton
{
    Q_OBJECT

  public:
    BevelButton(const QString &caption, QWidget *parent);

    void setLatching(bool latching);
    bool isLatching() const { return isCheckable(); }
    // Down (true) or up; only a latching button keeps the state.
    void setDown(bool down) { setChecked(down); }
    bool isDown() const { return isChecked(); }

    void setPicture(const QImage &picture);
    void setCaption(const QString &caption);

  protected:
    void nextCheckState() override;

  private:
    void updateStyle();
};
