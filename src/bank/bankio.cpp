#include "bank/bankio.h"

#include "bank/packedparser.h"
#include "bank/sourceparser.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace BankIo {

BytesRead readBytes(const QString &path)
{
    BytesRead read;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        read.error = QStringLiteral("cannot read %1: not a regular file").arg(path);
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return read;
    }
    read.bytes = file.read(LargestFile + 1);
    if (read.bytes.size() > LargestFile) {
        read.bytes.clear();
        read.error = QStringLiteral("cannot read %1: larger than %2 MiB").arg(path).arg(LargestFile / 1024 / 1024);
    } else if (file.error() != QFileDevice::NoError) {
        read.bytes.clear();
        read.error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    }
    return read;
}

QString writeAtomically(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    // unbuffered: a buffered write that fails at commit() could still be renamed into place
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit()) {
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    }
    return {};
}

FileRead readBankFile(const QString &path)
{
    FileRead read;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != u"tsv" && suffix != u"dat") {
        read.error = QStringLiteral("%1: not a .tsv or .dat file").arg(path);
        return read;
    }
    const BytesRead bytes = readBytes(path);
    if (!bytes.ok()) {
        read.error = bytes.error;
        return read;
    }
    read.file = suffix == u"tsv" ? SourceParser::parse(path, bytes.bytes) : PackedParser::parse(path, bytes.bytes);
    return read;
}

} // namespace BankIo
