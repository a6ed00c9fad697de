#include "bank/bankchecker.h"
#include "bank/fieldtext.h"
#include "bank/sourceparser.h"

#include <QByteArrayView>
#include <QSet>

#include <cstdint>
#include <cstdlib>

// Any bytes: parsing and checking end without a memory fault, every fault names
// the file and a line, and a row with no fault on its line packs into a record
// that reads back as written, trailing blanks aside.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString name = QStringLiteral("fuzz.tsv");
    const BankFile file = SourceParser::parse(name, QByteArrayView(data, qsizetype(size)));

    QSet<int> faultyLines;
    for (const Fault &fault : BankChecker::check({file})) {
        if (fault.file != name || fault.record != 0 || fault.line < 0 || fault.message.isEmpty())
            std::abort();
        faultyLines.insert(fault.line);
    }

    for (const BankEntry &entry : file.entries) {
        if (entry.place < 2)
            std::abort(); // line 1 is the header
        if (faultyLines.contains(entry.place))
            continue;
        const auto record = entry.fields.join();
        if (!record || record->size() != QuestionRecord::Size)
            std::abort();
        const QuestionRecord back = QuestionRecord::split(*record);
        for (int i = 0; i < int(QuestionRecord::Fields.size()); ++i) {
            if (FieldText::withoutTrailingBlanks(back.text(i))
                != FieldText::withoutTrailingBlanks(entry.fields.text(i)))
                std::abort();
        }
    }
    return 0;
}
