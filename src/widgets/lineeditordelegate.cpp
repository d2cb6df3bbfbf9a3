/*
 * Lets the base delegate build each editor, then installs the stored rules_ on editors that are
 * QLineEdits; any other editor is returned as built.
 */
#include "widgets/lineeditordelegate.h"

#include <QLineEdit>

LineEditorDelegate::LineEditorDelegate(const TypingFilter::Rules &rules, QObject *parent)
    : QStyledItemDelegate(parent), rules_(rules)
{
}

QWidget *LineEditorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Filtered before the row's text is set into it.
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        TypingFilter::install(line, rules_);
    return editor;
}
