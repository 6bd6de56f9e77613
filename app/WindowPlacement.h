#pragma once

#include <QSize>

class QSettings;
class QWindow;

// Where the desktop window opens: where the user last left it, or, the first time (or when that
// place is on no screen any more), in the screen's shape: on its side on a landscape screen, else
// in portrait, as large as the screen's free area allows.
// Window geometry is the desktop's business, not the match's, so it lives in QSettings.
class WindowPlacement
{
public:
    static constexpr QSize minimumSize{270, 480};

    explicit WindowPlacement(QSettings &settings) : settings_(settings) {}

    void restore(QWindow &window) const;
    void save(const QWindow &window);

    // The first size on a screen whose free area is `available`: on a screen wider than tall the
    // screen's own shape (within 4:3 to 21:9), else the canvas's 9:16; at most 90 % of the free
    // height and width, never under the minimum.
    static QSize firstSize(QSize available);

private:
    QSettings &settings_;
};
