#pragma once

#include <QByteArray>

struct Scoresheet;

// The scoresheet as a printed sheet: the international form's pages (A4 landscape), then the
// summary, A4 portrait, a match of up to five sets on one page, in black on white only (the server
// of each rally is a filled mark, not a colour). Safe off the UI thread.
QByteArray scoresheetPdf(const Scoresheet &sheet);
