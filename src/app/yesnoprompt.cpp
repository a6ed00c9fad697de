#include "app/yesnoprompt.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

namespace YesNoPrompt {

bool ask(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("yes_no_prompt"));
    box.setDefaultButton(QMessageBox::Yes);
    // no icon, not even the ones some styles put on Yes and No
    for (QAbstractButton *button : box.buttons())
        button->setIcon(QIcon());
    // names typed by players reach the prompt text
    box.setTextFormat(Qt::PlainText);
    // read out with the title when the prompt opens
    box.setAccessibleDescription(text);
    return box.exec() == QMessageBox::Yes;
}

} // namespace YesNoPrompt
