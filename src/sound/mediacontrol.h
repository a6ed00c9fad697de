#pragma once

#include <QAudioFormat>
#include <QObject>
#include <QString>

class QAudioSink;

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

signals:
    // Every assignment, in order: "DeviceType", "FileName" or "Command" with its text.
    void assigned(const QString &member, const QString &value);

private:
    void open();
    void play();
    void close();
    void stopOutput();

    QString device_type;
    QString file_name;
    bool is_open = false;
    // The decoded samples of the open file.
    QAudioFormat format;
    QByteArray samples;
    QAudioSink *output = nullptr;
};
