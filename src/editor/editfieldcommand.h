#pragma once

#include "editor/bankdocument.h"

#include <QUndoCommand>

class EditFieldCommand : public QUndoCommand
{
public:
    EditFieldCommand(BankDocument &document, BankCell cell, QString text);

    void redo() override;
    void undo() override;

private:
    BankDocument &document;
    BankCell cell;
    QString before;
    QString after;
};
