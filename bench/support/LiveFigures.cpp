#include "bench/support/LiveFigures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>

int sizeFrom(const char *variable, int fallback, int most)
{
    const int value = qEnvironmentVariableIntValue(variable);
    return value > 0 ? std::min(value, most) : fallback;
}

bool serveUntil(const std::function<bool()> &condition, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return condition();
}

double percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * std::size_t(percent) / 100)];
}
