#pragma once

#include <QString>

// The app's web addresses and the words of a share, kept in one place; the app has no
// configuration file.
namespace ShareSetting {

inline const QString storePage =
    QStringLiteral("https://play.google.com/store/apps/details?id=app.rallymark");
inline const QString moreApps =
    QStringLiteral("https://play.google.com/store/search?q=Rallymark%20Apps&c=apps&hl=en");
inline const QString facebookPage = QStringLiteral("https://www.facebook.com/rallymarkapp");
inline const QString twitterPage = QStringLiteral("https://twitter.com/rallymarkapp");
inline const QString googlePlusPage = QStringLiteral("https://plus.google.com/+rallymarkapp");
inline const QString instagramPage = QStringLiteral("https://www.instagram.com/rallymarkapp");

inline const QString subject = QStringLiteral("Rallymark App");
inline const QString sheetSubject = QStringLiteral("Tap the square");
inline const QString chooserTitle = QStringLiteral("Share your high score");
inline const QString fileName = QStringLiteral("shared img.png");

inline QString message()
{
    return QStringLiteral("\nDownload the app 'Rallymark' on play store at \n") + storePage;
}

} // namespace ShareSetting
