#pragma once

#include "bank/importcolumns.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;
class QLabel;

// What each column of a spreadsheet holds, chosen where its header row is
// not one the import knows: a choice per column, and OK only for a mapping
// that rows can be imported with.
class ColumnMappingDialog : public QDialog
{
    Q_OBJECT

public:
    // header: the first row; mapping: what is known of it, one entry a column
    ColumnMappingDialog(const QStringList &header, const QList<ImportColumn> &mapping, QWidget *parent = nullptr);

    QList<ImportColumn> mapping() const;
    QComboBox *choice(int column) const { return choices[column]; }
    QLabel *problemLabel() const { return problem_label; }
    QDialogButtonBox *buttons() const { return button_box; }

    // "not imported", then the kinds of column in the order of a source's
    static QStringList choiceTexts();

private:
    void showProblems();

    QList<QComboBox *> choices;
    QLabel *problem_label;
    QDialogButtonBox *button_box;
};
