/*
 * Stacks one page per caption under a centred QTabBar that floats over them, and paints a
 * tab-widget frame behind both. A tab chosen by a click or by setValue reaches showPage and then
 * the change signal through the bar's currentChanged, so the bar's current index is the only
 * record of which page shows. The bar is resized and centred again whenever a caption, the font or
 * the panel's size changes.
 */
#include "widgets/tabpanel.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TabPanel::TabPanel(const QStringList &captions, QWidget *parent) : QWidget(parent)
{
    for (qsizetype i = 0; i < captions.size(); ++i) {
        auto *page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(i));
        pages_.append(page);
    }
    tabBar_ = new QTabBar(this);
    tabBar_->setObjectName(QStringLiteral("tabBar"));
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    tabBar_->setFocusPolicy(Qt::TabFocus);
    for (const QString &caption : captions)
        tabBar_->addTab(caption);
    tabBar_->setCurrentIndex(0);
    // The handler is not connected yet, so the first page is shown directly here, and no change
    // signal fires during construction.
    showPage(0);
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int tab) {
        showPage(tab);
        emit change();
    });
    placeTabBar();
}

int TabPanel::value() const
{
    return tabBar_->currentIndex();
}

void TabPanel::setValue(int tab)
{
    // An out-of-range tab is ignored; choosing the tab that is already current emits nothing,
    // because the bar reports no change.
    if (tab >= 0 && tab < tabCount())
        tabBar_->setCurrentIndex(tab);
}

int TabPanel::tabCount() const
{
    return int(pages_.size());
}

QString TabPanel::caption(int tab) const
{
    return tabBar_->tabText(tab);
}

void TabPanel::setCaption(int tab, const QString &caption)
{
    tabBar_->setTabText(tab, caption);
    placeTabBar();
}

QWidget *TabPanel::page(int tab) const
{
    return pages_.value(tab);
}

void TabPanel::showPage(int tab)
{
    // The shown page first, so the keyboard focus has somewhere to go when the old one hides.
    if (QWidget *shown = pages_.value(tab))
        shown->show();
    for (qsizetype i = 0; i < pages_.size(); ++i)
        if (i != tab)
            pages_[i]->hide();
}

void TabPanel::placeTabBar()
{
    const QSize hint = tabBar_->sizeHint();
    tabBar_->setGeometry((width() - hint.width()) / 2, 0, hint.width(), hint.height());
    // Raised so that the pages, laid over the whole panel, never cover the tabs.
    tabBar_->raise();
}

void TabPanel::resizeEvent(QResizeEvent *)
{
    for (QWidget *page : pages_)
        page->setGeometry(rect());
    placeTabBar();
}

void TabPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        placeTabBar();
    QWidget::changeEvent(event);
}

void TabPanel::paintEvent(QPaintEvent *)
{
    // The frame starts half way down the tabs, which stand on its top edge.
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, tabBar_->height() / 2, 0, 0);
    frame.tabBarSize = tabBar_->size();
    frame.tabBarRect = tabBar_->geometry();
    frame.shape = QTabBar::RoundedNorth;
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}
