import QtQuick
import Rallymark

// A notice the scorer confirms before play goes on, over the whole screen.
Panel {
    id: root
    property alias message: messageText
    property alias text: messageText.text
    property alias target: okButton.target
    property alias handler: okButton.handler

    anchors.fill: parent
    shown: false
    color: "#e6101c33"
    Card {
        x: 90; y: 640; width: 900; height: 560
        TextLabel { id: messageText; x: 40; y: 40; width: 820; height: 280; pixelSize: 64; bold: true; wrapMode: Text.WordWrap }
        PushButton { id: okButton; x: 280; y: 380; width: 340; height: 140; caption: "OK"; shortcuts: ["Return", "Enter"] }
    }
}
