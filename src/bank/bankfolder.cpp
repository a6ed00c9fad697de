#include "bank/bankfolder.h"

#include "bank/bankchecker.h"
#include "bank/fieldtext.h"
#include "bank/packedparser.h"
#include "bank/packer.h"
#include "bank/sourceparser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace {

// far above any bank of 237 questions; a device or a huge file is not read to its end
constexpr qint64 LargestFile = 16 * 1024 * 1024;

std::optional<QByteArray> readBounded(const QString &path, QString *error)
{
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("%1 is not a file").arg(path);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.read(LargestFile + 1);
    if (bytes.size() > LargestFile) {
        *error = QStringLiteral("%1 is too large for a question bank").arg(path);
        return std::nullopt;
    }
    return bytes;
}

// The text as a saved source would hold it: no byte order mark, LF line ends.
QByteArray normalised(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    bytes.replace("\r\n", "\n");
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes.append('\n');
    return bytes;
}

QString refusal(const QString &path, const QList<Fault> &faults)
{
    QString text = QStringLiteral("%1 cannot be opened for editing:").arg(path);
    for (const Fault &fault : faults)
        text += u'\n' + fault.text();
    return text;
}

BankFile asSource(BankFile file, const QString &name)
{
    file.name = name;
    file.kind = BankFile::Kind::Source;
    file.faults.clear();
    return SourceParser::parse(name, Packer::unpack(file));
}

} // namespace

namespace BankFolder {

QString sourceName(int number)
{
    return QStringLiteral("quest%1.tsv").arg(number);
}

QString packedName(int number)
{
    return QStringLiteral("quest%1.dat").arg(number);
}

Opened open(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {{}, QStringLiteral("%1 is not a folder").arg(folder)};
    Opened opened;
    for (int n = 1; n <= FileCount; ++n) {
        const QString name = sourceName(n);
        const QString source = dir.filePath(name);
        const QString packed = dir.filePath(packedName(n));
        QString error;
        if (QFileInfo::exists(source)) {
            const auto bytes = readBounded(source, &error);
            if (!bytes)
                return {{}, error};
            BankFile file = SourceParser::parse(name, *bytes);
            // what the parser could not hold as an entry would be lost on saving
            if (Packer::unpack(file) != normalised(*bytes))
                return {{}, refusal(source, file.faults)};
            opened.files.append(file);
        } else if (QFileInfo::exists(packed)) {
            const auto bytes = readBounded(packed, &error);
            if (!bytes)
                return {{}, error};
            BankFile file = PackedParser::parse(packedName(n), *bytes);
            if (!file.faults.isEmpty())
                return {{}, refusal(packed, file.faults)};
            // blank records are places still to fill, not questions
            file.entries.removeIf([](const BankEntry &e) { return FieldText::allBlank(e.fields); });
            opened.files.append(asSource(file, name));
        } else {
            BankFile file;
            file.name = name;
            opened.files.append(file);
        }
    }
    return opened;
}

QList<BankFile> reread(const QList<BankFile> &files)
{
    QList<BankFile> read;
    for (const BankFile &file : files)
        read.append(asSource(file, file.name));
    return read;
}

QString writeAtomically(const QString &path, const QByteArray &bytes)
{
    // buffered, a failed write can still be committed
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            return QStringLiteral("cannot write %1: %2").arg(path, error);
        }
        written += n;
    }
    if (!file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

Saved save(const QString &folder, const QList<BankFile> &files)
{
    const QDir dir(folder);
    const QList<BankFile> sources = reread(files);
    for (int n = 1; n <= sources.size(); ++n) {
        const QString error = writeAtomically(dir.filePath(sourceName(n)), Packer::unpack(sources[n - 1]));
        if (!error.isEmpty())
            return {false, error};
    }
    if (sources.size() != FileCount || !BankChecker::check(sources).isEmpty())
        return {false, {}};
    QList<QByteArray> packed;
    for (const BankFile &source : sources) {
        const auto bytes = Packer::pack(source);
        if (!bytes)
            return {false, QStringLiteral("%1 does not fit the record layout").arg(source.name)};
        packed.append(*bytes);
    }
    for (int n = 1; n <= FileCount; ++n) {
        const QString error = writeAtomically(dir.filePath(packedName(n)), packed[n - 1]);
        if (!error.isEmpty())
            return {false, error};
    }
    return {true, {}};
}

} // namespace BankFolder
