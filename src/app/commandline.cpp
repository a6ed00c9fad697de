#include "app/commandline.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

constexpr char Help[] = R"(Usage: quizhall [--bank FOLDER]
A quiz game for one to five players who share one computer.

Options:
  --bank FOLDER  Play the question files quest1.dat to quest5.dat of FOLDER
                 instead of those beside the program. The settings stay the
                 program's own.
  -h, --help     Show this text.
)";

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption bank(QStringLiteral("bank"), {}, QStringLiteral("FOLDER"));
    parser.addOption(help);
    parser.addOption(bank);

    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = Action::WrongUse;
        line.problem = parser.errorText();
        return line;
    }
    if (parser.isSet(help)) {
        line.action = Action::ShowHelp;
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.action = Action::WrongUse;
        line.problem = QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first());
        return line;
    }
    const QStringList folders = parser.values(bank);
    if (folders.size() > 1 || (folders.size() == 1 && folders.first().isEmpty())) {
        line.action = Action::WrongUse;
        line.problem = folders.size() > 1 ? QStringLiteral("--bank given more than once")
                                          : QStringLiteral("--bank needs a folder");
        return line;
    }
    if (!folders.isEmpty())
        line.bank_folder = QFileInfo(folders.first()).absoluteFilePath();
    return line;
}

QString CommandLine::helpText()
{
    return QString::fromUtf8(Help);
}
