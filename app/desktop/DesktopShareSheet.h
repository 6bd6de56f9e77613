#pragma once

#include "platform/services/ShareSheet.h"

// The least a desktop share sheet does: it opens the picture with the desktop's default handler,
// which takes the focus as a phone's sheet would, and puts the message on the clipboard.
class DesktopShareSheet : public ShareSheet
{
public:
    void share(const QString &filePath, const QString &subject, const QString &text) override;
};
