#pragma once

#include <QObject>
#include <QString>

#include <memory>

class CueOutput;

// The game window's invisible media control. The game drives it only by
// assigning texts: a device type, a file name and a command ("open",
// "play", "Close"). It reads nothing back, so every call returns and the
// game carries on even with no audio output or a missing file.
class MediaControl : public QObject
{
    Q_OBJECT

public:
    explicit MediaControl(QObject *parent = nullptr);
    ~MediaControl() override;

    void setDeviceType(const QString &deviceType);
    void setFileName(const QString &fileName);
    void setCommand(const QString &command);

    QString deviceType() const { return device_type; }
    QString fileName() const { return file_name; }
    bool isOpen() const { return is_open; }

    // Where the sound module is loaded from: the program's folder unless
    // set otherwise, as the tests do for the one the build made.
    static void setModuleFolder(const QString &folder);
    static QString moduleFolder();
    // The module's file name, relative to that folder.
    static QString moduleFileName();

signals:
    // Every assignment, in order: "DeviceType", "FileName" or "Command" with its text.
    void assigned(const QString &member, const QString &value);

private:
    void openCue();
    void playCue();
    void closeCue();

    QString device_type;
    QString file_name;
    bool is_open = false;
    // made at the first open; none if the module could not be loaded
    std::unique_ptr<CueOutput> output;
};
