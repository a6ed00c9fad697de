#include "editor/editfieldcommand.h"

EditFieldCommand::EditFieldCommand(BankRows &document, BankCell cell, QString text)
    : QUndoCommand(QStringLiteral("Edit %1").arg(QString::fromLatin1(QuestionRecord::Fields[cell.column].name)))
    , document(document)
    , cell(cell)
    , before(document.questions(cell.level)[cell.row].text(cell.column))
    , after(std::move(text))
{
}

void EditFieldCommand::redo()
{
    document.setField(cell, after);
}

void EditFieldCommand::undo()
{
    document.setField(cell, before);
}
