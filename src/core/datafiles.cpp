#include "core/datafiles.h"

DataFiles DataFiles::in(const QString &folder, QChar separator)
{
    DataFiles files;
    files.app_folder = folder.endsWith(separator) ? folder : folder + separator;
    for (std::size_t i = 0; i < files.question_files.size(); ++i)
        files.question_files[i] = files.app_folder + QStringLiteral("quest%1.dat").arg(i + 1);
    files.config_file = files.app_folder + QStringLiteral("qh.ini");
    return files;
}

DataFiles DataFiles::withQuestionsIn(const QString &folder, QChar separator) const
{
    DataFiles files = *this;
    files.question_files = in(folder, separator).question_files;
    return files;
}
