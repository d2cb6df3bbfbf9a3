#pragma once

#include <QList>
#include <QWidget>

class QTabBar;

// A tab panel: a row of small tabs centred along its top edge over a frame, and one page per tab that
// covers the whole panel, so controls on a page keep the positions they were laid out at. Switching tabs
// shows and hides whole pages; the controls' own visible flags are left alone.
class TabPanel : public QWidget
{
    Q_OBJECT

  public:
    TabPanel(const QStringList &captions, QWidget *parent);

    // The tab shown, 0 for the first.
    int value() const;
    // Shows a tab; Change follows when the tab shown changes.
    void setValue(int tab);

    int tabCount() const;
    QString caption(int tab) const;
    void setCaption(int tab, const QString &caption);
    // The container of a tab's controls; null for a tab that does not exist.
    QWidget *page(int tab) const;
    QTabBar *tabBar() const { return tabBar_; }

  signals:
    // The tab shown has changed, by a click or by code.
    void change();

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void showPage(int tab);
    void placeTabBar();

    QTabBar *tabBar_ = nullptr;
    QList<QWidget *> pages_;
};
