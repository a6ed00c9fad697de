#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace Scoring {

// Two decimals and a percent sign, with the locale's decimal separator.
QString formatPercent(double ratio, const QLocale &locale = QLocale());

// "3 out of 4"
QString scoreLine(const QString &correctCount, int answeredCount);

// Right answers held as decimal text, divided by the questions answered.
double ratio(const QString &correctCount, int answeredCount);

struct Result
{
    double high_score = 0;
    qint16 winner_index = 0; // the highest player number holding the best ratio
    int tie_count = 0;       // players holding the best ratio; 1 means one winner
};

// ratios[0] is player 1's.
Result findWinner(const QList<double> &ratios);

} // namespace Scoring
