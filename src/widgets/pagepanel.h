#pragma once

#include <QList>
#include <QWidget>

// A page panel: pages on top of one another, each covering the whole panel, one shown at a time. Showing
// a page hides the others as wholes; the controls' own visible flags are left alone.
class PagePanel : public QWidget
{
    Q_OBJECT

  public:
    PagePanel(int pages, QWidget *parent);

    // The page shown, 0 for the first.
    int value() const { return value_; }
    void setValue(int page);

    int pageCount() const { return int(pages_.size()); }
    // The container of a page's controls; null for a page that does not exist.
    QWidget *page(int page) const { return pages_.value(page); }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    QList<QWidget *> pages_;
    int value_ = 0;
};
