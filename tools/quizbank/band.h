#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The three levels of a question file, each a fixed run of records.
enum class Band { Beginner, Intermediate, Expert };

namespace Bands {

inline constexpr std::array<Band, 3> All{Band::Beginner, Band::Intermediate, Band::Expert};

inline constexpr int QuestionsPerBand = 79;
inline constexpr int RecordsPerFile = 240;
// The game never reads the last filler, so a file may end before it.
inline constexpr int FewestRecords = 239;

QString name(Band band);
std::optional<Band> fromName(QStringView name);

int index(Band band);
// Record numbers count from 1.
int firstRecord(Band band);
// Empty for the filler records and for records past the last band.
std::optional<Band> ofRecord(int record);

} // namespace Bands
