#pragma once

#include <QMap>
#include <QStringList>

// Resident KiB by what is mapped: a file's name, "[heap]", or "[anon]" for the rest.
using MappedMemory = QMap<QString, qint64>;

// The peak resident memory of a program run in a process of its own, in MiB; 0 when it could not
// run. Its arguments are given as they are and ENVIRONMENT ("NAME=value") is added to ours; after
// STOPAFTER seconds it is sent SIGTERM if it is still there, and MAPPED (when given) is filled with
// what it had resident then.
double peakMegabytesOf(const QString &program, const QStringList &arguments,
                       const QStringList &environment, double stopAfter,
                       MappedMemory *mapped = nullptr);
