#pragma once

#include "editor/bankrows.h"

#include <QUndoCommand>

class EditFieldCommand : public QUndoCommand
{
public:
    EditFieldCommand(BankRows &document, BankCell cell, QString text);

    void redo() override;
    void undo() override;

private:
    BankRows &document;
    BankCell cell;
    QString before;
    QString after;
};
