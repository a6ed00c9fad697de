#pragma once

#include <QString>

// The program's one kind of question: Yes or No, Yes the default, no icon.
namespace YesNoPrompt {

// True for Yes.
bool ask(const QString &text, const QString &title);

} // namespace YesNoPrompt
