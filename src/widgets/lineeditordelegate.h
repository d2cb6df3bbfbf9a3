#pragma once

#include "widgets/typingfilter.h"

#include <QStyledItemDelegate>

// Makes the in-place editors of a list's rows as the list's own delegate does, each line editor filtered by
// the given typing rules, so that it holds its row's text whole, however long, and takes from the user
// what the rules keep.
class LineEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    LineEditorDelegate(const TypingFilter::Rules &rules, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

  private:
    TypingFilter::Rules rules_;
};
