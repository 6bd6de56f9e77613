import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The link row's share panel: shown, it shares a screenshot of the screen with itself on it, a
// card that invites the viewer to the app.
Panel {
    id: root
    anchors.fill: parent
    shown: false
    color: "#cc0b1426"

    ShareApp {}

    Rectangle {
        x: 90; y: 660; width: 900; height: 600
        radius: 32
        color: Theme.surface
        border.color: Theme.accent
        border.width: 4
        TextLabel { x: 40; y: 60; width: 820; height: 160; text: "Rallymark"; pixelSize: 120; bold: true; color: Theme.accent }
        TextLabel { x: 40; y: 260; width: 820; height: 240; text: "Keep the score of every rally.\nDownload the app on the Play Store."; wrapMode: Text.WordWrap }
    }
}
