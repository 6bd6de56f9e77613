#pragma once

#include <QStringList>

// The peak resident memory of a program run in a process of its own, in MiB; 0 when it could not
// run. Its arguments are given as they are and ENVIRONMENT ("NAME=value") is added to ours; after
// STOPAFTER seconds it is sent SIGTERM if it is still there.
double peakMegabytesOf(const QString &program, const QStringList &arguments,
                       const QStringList &environment, double stopAfter);
