/*
 * Holds a fixed number of child pages that each cover the whole panel, with only the current one
 * shown; setValue switches pages, and resizeEvent keeps every page the panel's size.
 */
#include "widgets/pagepanel.h"

PagePanel::PagePanel(int pages, QWidget *parent) : QWidget(parent)
{
    for (int i = 0; i < pages; ++i) {
        auto *page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(i));
        page->setVisible(i == 0);
        pages_.append(page);
    }
}

void PagePanel::setValue(int page)
{
    // A page out of range changes nothing.
    if (page < 0 || page >= pageCount())
        return;
    value_ = page;
    pages_[page]->show();
    for (int i = 0; i < pageCount(); ++i)
        if (i != page)
            pages_[i]->hide();
}

void PagePanel::resizeEvent(QResizeEvent *)
{
    for (QWidget *page : pages_)
        page->setGeometry(rect());
}
