import QtQuick
import Rallymark

// The link row: rate the app, the maker's other apps, share a screenshot, and the maker's four
// social pages. Its scene gives it the share panel to show.
Widget {
    id: root
    property alias shareImage: links.shareImage
    width: 1032
    height: 304

    SocialShare {
        id: links
        btnClickSound: linkClick
    }
    Sound { id: linkClick; source: "qrc:/sounds/click.wav"; volume: 0.6 }

    Row {
        spacing: 24
        PushButton { id: rateButton; width: 328; height: 140; caption: qsTr("Rate us"); target: links; handler: "OnRateClick" }
        PushButton { id: moreAppsButton; width: 328; height: 140; caption: qsTr("More apps"); target: links; handler: "MoreGamesClick" }
        PushButton { id: shareAppButton; width: 328; height: 140; caption: qsTr("Share"); target: links; handler: "shareClick" }
    }
    Row {
        y: 164
        spacing: 24
        PushButton { id: facebookButton; width: 240; height: 140; caption: "Facebook"; pixelSize: Theme.smallCaptionSize; target: links; handler: "facebookClick" }
        PushButton { id: twitterButton; width: 240; height: 140; caption: "Twitter"; pixelSize: Theme.smallCaptionSize; target: links; handler: "TwitterClick" }
        PushButton { id: googlePlusButton; width: 240; height: 140; caption: "Google+"; pixelSize: Theme.smallCaptionSize; target: links; handler: "GooglePlusClick" }
        PushButton { id: instagramButton; width: 240; height: 140; caption: "Instagram"; pixelSize: Theme.smallCaptionSize; target: links; handler: "instagramClick" }
    }
}
