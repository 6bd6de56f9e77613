import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A notice the scorer confirms before play goes on, over the whole screen.
DialogPanel {
    id: root
    property alias message: messageText
    property alias text: messageText.text
    property alias target: okButton.target
    property alias handler: okButton.handler

    look: DialogPanel.Notice
    shown: false
    Card {
        TextLabel { id: messageText; x: 40; y: 40; width: 820; height: 280; pixelSize: Theme.messageSize; bold: true; wrapMode: Text.WordWrap }
        PushButton { id: okButton; x: 280; y: 380; width: 340; height: 140; caption: qsTr("OK"); shortcuts: ["Return", "Enter"] }
    }
}
