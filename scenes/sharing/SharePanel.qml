import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The link row's share panel: shown, it shares a screenshot of the screen with itself on it, a
// card that invites the viewer to the app.
DialogPanel {
    id: root
    look: DialogPanel.Invitation
    shown: false
    // The controller is the panel's, beside the card rather than on it: it hides the panel.
    held: ShareApp {}

    TextLabel { x: 40; y: 60; width: 820; height: 160; text: "Rallymark"; pixelSize: Theme.brandSize; bold: true; color: Theme.accent }
    TextLabel { x: 40; y: 260; width: 820; height: 240; text: qsTr("Keep the score of every rally.\nDownload the app on the Play Store."); wrapMode: Text.WordWrap }
}
