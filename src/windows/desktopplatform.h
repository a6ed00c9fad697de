#pragma once

#include "platform.h"

// The real surroundings: message boxes, the primary screen, the folder of
// the executable and the system clock.
class DesktopPlatform : public Platform
{
public:
    Answer askYesNo(const QString &text, const QString &title) override;
    void endProgram() override;
    void fail(const QString &message) override;
    QSize screenSizeTwips() const override;
    QString applicationFolder() const override;
    double timeOfDay() const override;

    // The failure status that main() returns; 0 until fail() is called.
    int exitStatus() const { return exit_status; }

private:
    int exit_status = 0;
};
