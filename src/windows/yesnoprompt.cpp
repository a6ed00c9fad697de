#include "yesnoprompt.h"

#include <QMessageBox>

namespace YesNoPrompt {

bool ask(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("yes_no_prompt"));
    box.setDefaultButton(QMessageBox::Yes);
    // names typed by players reach the prompt text
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

} // namespace YesNoPrompt
