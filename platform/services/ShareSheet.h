#pragma once

#include <QString>

// The system share sheet: one file with a subject and a text. The call returns at once; the app
// loses the input focus while the sheet is up.
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;
    virtual void share(const QString &filePath, const QString &subject, const QString &text) = 0;
};
