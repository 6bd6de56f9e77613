#pragma once

#include <QCoreApplication>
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
inline const QString fileName = QStringLiteral("shared img.png");

// The words a person reads beside the shared picture, in the scorer's language.
inline QString sheetSubject()
{
    return QCoreApplication::translate("ShareSetting", "Tap the square");
}

inline QString chooserTitle()
{
    return QCoreApplication::translate("ShareSetting", "Share your high score");
}

inline QString message()
{
    return QCoreApplication::translate("ShareSetting",
                                       "\nDownload the app 'Rallymark' on play store at \n") +
           storePage;
}

} // namespace ShareSetting
