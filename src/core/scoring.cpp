#include "core/scoring.h"

namespace Scoring {

QString formatPercent(double ratio, const QLocale &locale)
{
    return locale.toString(ratio * 100.0, 'f', 2) + u'%';
}

QString scoreLine(const QString &correctCount, int answeredCount)
{
    return QString::number(correctCount.toInt()) + QStringLiteral(" out of ") + QString::number(answeredCount);
}

double ratio(const QString &correctCount, int answeredCount)
{
    return double(correctCount.toInt()) / double(answeredCount);
}

Result findWinner(const QList<double> &ratios)
{
    Result result;
    for (const double r : ratios) {
        if (r > result.high_score)
            result.high_score = r;
    }
    for (qsizetype p = 0; p < ratios.size(); ++p) {
        if (ratios[p] == result.high_score) {
            ++result.tie_count;
            result.winner_index = qint16(p + 1);
        }
    }
    return result;
}

} // namespace Scoring
