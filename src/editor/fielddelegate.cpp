#include "editor/fielddelegate.h"

#include "core/questionrecord.h"
#include "editor/fieldeditor.h"

#include <QComboBox>

namespace {

const QStringList Keys{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};

} // namespace

QWidget *FieldDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    if (index.column() == QuestionRecord::KeyIndex) {
        auto *box = new QComboBox(parent);
        box->addItems(Keys);
        return box;
    }
    return new FieldEditor(QuestionRecord::Fields[index.column()].width, parent);
}

void FieldDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // a key that is none of a to d shows as no choice
        box->setCurrentIndex(int(Keys.indexOf(text)));
        return;
    }
    static_cast<FieldEditor *>(editor)->setText(text);
}

void FieldDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentText());
        return;
    }
    model->setData(index, static_cast<FieldEditor *>(editor)->text());
}
