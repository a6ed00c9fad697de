#pragma once

#include <QSize>
#include <QString>

class QWidget;

// What the windows ask of their surroundings, in one place, so that tests
// can stand in for the screen, the prompts, the clock and the end of the run.
class Platform
{
public:
    enum class Answer { Yes, No };

    virtual ~Platform() = default;

    // A modal box with Yes (the default) and No and no icon.
    virtual Answer askYesNo(const QString &text, const QString &title) = 0;

    // Ends the program at once; the caller returns without doing anything more.
    virtual void endProgram() = 0;

    // Reports a failure that ends the program with a non-zero status; the
    // caller returns without doing anything more.
    virtual void fail(const QString &message) = 0;

    virtual QSize screenSizeTwips() const = 0;
    virtual QString applicationFolder() const = 0;
    // The folder of the five question files: another bank's, or the application folder.
    virtual QString questionFolder() const { return applicationFolder(); }
    virtual double timeOfDay() const = 0;
};
