#include "bank/bankstats.h"

#include "bank/fieldtext.h"

#include <algorithm>

namespace {

int lengthOf(const QString &text)
{
    return FieldText::length(FieldText::withoutTrailingBlanks(text));
}

} // namespace

namespace BankStats {

std::array<BandStats, 3> of(const BankFile &file)
{
    std::array<BandStats, 3> stats{};
    for (const BankEntry &entry : file.entries) {
        const QuestionRecord &r = entry.fields;
        if (FieldText::allBlank(r))
            continue;
        BandStats &s = stats[Bands::index(entry.band)];
        ++s.questions;
        if (r.key.size() == 1 && r.key[0] >= u'a' && r.key[0] <= u'd')
            ++s.keys[r.key[0].unicode() - u'a'];
        s.longest_question = std::max(s.longest_question, lengthOf(r.question));
        for (const QString &choice : r.choices)
            s.longest_answer = std::max(s.longest_answer, lengthOf(choice));
        s.longest_reference = std::max(s.longest_reference, lengthOf(r.reference));
    }
    return stats;
}

} // namespace BankStats
