#pragma once

#include <QString>

// The system share sheet: one file with a subject and a text. The call returns at once; the app's
// focus changes while the sheet is up (a phone's sheet takes it, the desktop's dialog gives it
// back when closed), and that change ends the share.
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;
    virtual void share(const QString &filePath, const QString &subject, const QString &text) = 0;
};
