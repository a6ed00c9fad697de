#pragma once

#include "editor/bankdocument.h"

#include <QAbstractTableModel>

// The questions of one level of one file, a column per field; a cell with a
// fault is marked and its tooltip says what is wrong.
class QuestionTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    QuestionTableModel(BankDocument &document, BankLevel level, QObject *parent = nullptr);

    BankLevel level() const { return bank_level; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // one undo step; a tab or a line break cannot go into a source and is refused
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    BankCell cellOf(const QModelIndex &index) const { return BankCell{bank_level, index.row(), index.column()}; }

    BankDocument &document;
    BankLevel bank_level;
};
