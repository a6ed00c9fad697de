#include "bank/csvtable.h"

#include "core/cp1252.h"

#include <QStringDecoder>

namespace {

constexpr QByteArrayView Bom{"\xEF\xBB\xBF"};

QChar separatorOf(QStringView text)
{
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u'\t')
            ++tabs;
    }
    if (semicolons > commas && semicolons >= tabs)
        return u';';
    if (tabs > commas)
        return u'\t';
    return u',';
}

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

} // namespace

CsvTable CsvTable::read(QByteArrayView bytes)
{
    CsvTable table;
    QString text;
    if (bytes.startsWith(Bom)) {
        text = QString::fromUtf8(bytes.sliced(Bom.size()));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8.decode(bytes);
        if (utf8.hasError())
            text = Cp1252::decode(bytes);
    }
    table.separator = separatorOf(text);

    QStringList row;
    QString field;
    bool fieldStart = true; // a quote only opens a field at its start
    bool rowFaulty = false;
    const auto rowNumber = [&] { return int(table.rows.size()) + 1; };
    const auto endRow = [&] {
        row.append(field);
        field.clear();
        if (rowFaulty)
            row.clear(); // its problem is listed; an empty row is never imported
        table.rows.append(row);
        row.clear();
        rowFaulty = false;
    };

    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (text[i] == u'"' && fieldStart) {
            fieldStart = false;
            const int startRow = rowNumber();
            const int column = int(row.size()) + 1;
            bool closed = false;
            for (++i; i < n; ++i) {
                if (text[i] != u'"') {
                    field += text[i];
                } else if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    closed = true;
                    ++i;
                    break;
                }
            }
            if (!closed) {
                table.problems.append(ImportProblem::atCell(startRow, column, {},
                                                            QStringLiteral("the quoted field never ends")));
                rowFaulty = true;
                break;
            }
            if (i < n && text[i] != table.separator && !isLineEnd(text[i])) {
                table.problems.append(ImportProblem::atCell(startRow, column, {},
                                                            QStringLiteral("text after the closing quote")));
                rowFaulty = true;
                while (i < n && text[i] != table.separator && !isLineEnd(text[i]))
                    ++i;
            }
            continue;
        }
        // a field ends here, and with a line end its row
        if (text[i] == table.separator) {
            row.append(field);
            field.clear();
            fieldStart = true;
            ++i;
            continue;
        }
        if (isLineEnd(text[i])) {
            if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            ++i;
            endRow();
            fieldStart = true;
            continue;
        }
        fieldStart = false;
        field += text[i++];
    }
    if (!row.isEmpty() || !field.isEmpty() || rowFaulty)
        endRow();
    return table;
}

QByteArray CsvTable::write(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += u',';
            const QString &field = row[c];
            const bool quote = field.contains(u',') || field.contains(u'"') || field.contains(u'\n')
                || field.contains(u'\r') || field.startsWith(u' ') || field.endsWith(u' ');
            if (quote)
                text += u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
            else
                text += field;
        }
        text += QStringLiteral("\r\n");
    }
    return Bom.toByteArray() + text.toUtf8();
}
