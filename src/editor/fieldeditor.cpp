#include "editor/fieldeditor.h"

#include "bank/fieldtext.h"

#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

FieldEditor::FieldEditor(int width, QWidget *parent)
    : QLineEdit(parent)
    , field_width(width)
    , count_label(new QLabel(this))
{
    count_label->setObjectName(QStringLiteral("charactersLeft"));
    count_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // a source has no room for them: a pasted tab or line break is refused
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\t\\r\\n]*")), this));
    const int labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("-000")) + 6;
    count_label->resize(labelWidth, height());
    setTextMargins(0, 0, labelWidth, 0);
    connect(this, &QLineEdit::textChanged, this, &FieldEditor::showCount);
    showCount();
}

int FieldEditor::charactersLeft() const
{
    return field_width - FieldText::length(text());
}

void FieldEditor::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    count_label->setGeometry(width() - count_label->width() - 3, 0, count_label->width(), height());
}

void FieldEditor::showCount()
{
    const int left = charactersLeft();
    count_label->setText(QString::number(left));
    count_label->setStyleSheet(left < 0 ? QStringLiteral("color: #c00000; font-weight: bold")
                                        : QStringLiteral("color: gray"));
}
