#include "sound/mediacontrol.h"

#include "sound/cueoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

QString &moduleFolderSetting()
{
    static QString folder;
    return folder;
}

// The module's entry point; null while it cannot be loaded, and the game
// stays as silent as with no audio output.
NewCueOutput cueOutputEntry()
{
    static NewCueOutput entry = nullptr;
    if (!entry) {
        // never unloaded: outputs it made may still be deleted later
        QLibrary module(QDir(MediaControl::moduleFolder()).filePath(MediaControl::moduleFileName()));
        entry = reinterpret_cast<NewCueOutput>(module.resolve(QUIZHALL_CUE_OUTPUT_ENTRY));
    }
    return entry;
}

} // namespace

MediaControl::MediaControl(QObject *parent)
    : QObject(parent)
{
}

MediaControl::~MediaControl()
{
    closeCue();
}

void MediaControl::setModuleFolder(const QString &folder)
{
    moduleFolderSetting() = folder;
}

QString MediaControl::moduleFolder()
{
    const QString &folder = moduleFolderSetting();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

QString MediaControl::moduleFileName()
{
    return QStringLiteral(QUIZHALL_SOUND_MODULE);
}

void MediaControl::setDeviceType(const QString &deviceType)
{
    device_type = deviceType;
    emit assigned(QStringLiteral("DeviceType"), deviceType);
}

void MediaControl::setFileName(const QString &fileName)
{
    file_name = fileName;
    emit assigned(QStringLiteral("FileName"), fileName);
}

void MediaControl::setCommand(const QString &command)
{
    emit assigned(QStringLiteral("Command"), command);
    // command names are not case-sensitive
    if (command.compare(u"open", Qt::CaseInsensitive) == 0)
        openCue();
    else if (command.compare(u"play", Qt::CaseInsensitive) == 0)
        playCue();
    else if (command.compare(u"close", Qt::CaseInsensitive) == 0)
        closeCue();
}

void MediaControl::openCue()
{
    closeCue();
    if (device_type.compare(u"WaveAudio", Qt::CaseInsensitive) != 0)
        return;
    if (!output) {
        const NewCueOutput entry = cueOutputEntry();
        if (!entry)
            return;
        output.reset(entry());
    }
    is_open = output->openCue(file_name);
}

void MediaControl::playCue()
{
    if (is_open)
        output->playCue();
}

void MediaControl::closeCue()
{
    if (!is_open)
        return;
    output->closeCue();
    is_open = false;
}
