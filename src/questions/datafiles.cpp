#include "datafiles.h"

DataFiles DataFiles::in(const QString &folder, QChar separator)
{
    DataFiles files;
    files.appFolder = folder.endsWith(separator) ? folder : folder + separator;
    for (std::size_t i = 0; i < files.questionFiles.size(); ++i)
        files.questionFiles[i] = files.appFolder + QStringLiteral("quest%1.dat").arg(i + 1);
    files.configFile = files.appFolder + QStringLiteral("qh.ini");
    return files;
}
