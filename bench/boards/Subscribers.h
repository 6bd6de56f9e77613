#pragma once

#include <QtGlobal>

// Board subscribers in this process, each its own libmosquitto connection and thread, reading the
// played court's state: each time one of team 1's scores first reaches one of them, a line
// "SCORE NANOSECONDS" (the steady clock's, which every process on the machine shares) goes to
// standard output. They stop when standard input closes.
int runSubscribers(quint16 port, int count);
