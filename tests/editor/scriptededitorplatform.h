#pragma once

#include "editor/editorplatform.h"

#include <QList>
#include <QStringList>

// Answers the editor's prompts from a script and records what it asked,
// told and started.
class ScriptedEditorPlatform : public EditorPlatform
{
public:
    struct Started
    {
        QString program;
        QStringList arguments;
    };

    Choice askToSave(QWidget *, const QString &text) override
    {
        prompts.append(text);
        if (choices.isEmpty())
            qFatal("unexpected prompt: %s", qPrintable(text));
        return choices.takeFirst();
    }
    QString chooseFolder(QWidget *, const QString &) override
    {
        if (folders.isEmpty())
            qFatal("unexpected choice of a folder");
        return folders.takeFirst();
    }
    void tell(QWidget *, const QString &text) override { told.append(text); }
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        started.append({program, arguments});
        return true;
    }
    QString applicationFolder() const override { return QStringLiteral("program-folder"); }

    QList<Choice> choices;
    QStringList folders;
    QStringList prompts;
    QStringList told;
    QList<Started> started;
};
