#include "band.h"

namespace Bands {

QString name(Band band)
{
    switch (band) {
    case Band::Beginner:
        return QStringLiteral("beginner");
    case Band::Intermediate:
        return QStringLiteral("intermediate");
    case Band::Expert:
        return QStringLiteral("expert");
    }
    return {};
}

std::optional<Band> fromName(QStringView text)
{
    for (const Band band : All) {
        if (text == name(band))
            return band;
    }
    return std::nullopt;
}

int index(Band band)
{
    return static_cast<int>(band);
}

int firstRecord(Band band)
{
    // each band is 79 questions and one blank filler
    return index(band) * (QuestionsPerBand + 1) + 1;
}

std::optional<Band> ofRecord(int record)
{
    for (const Band band : All) {
        const int first = firstRecord(band);
        if (record >= first && record < first + QuestionsPerBand)
            return band;
    }
    return std::nullopt;
}

} // namespace Bands
