import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The signing panel: who signs (a tap offers the next one who may sign now), the box to sign in
// with a finger or a mouse, "under protest" for a captain after the match, Clear and Sign.
Panel {
    id: root
    anchors.fill: parent
    color: Theme.background
    shown: false
    property Sound btnClickSound
    // At the toss: the captains and coaches sign for the match about to open.
    property bool beforeOpening: false
    // Opens the panel: the handler of its entry buttons.
    readonly property alias controller: signing

    SigningPage {
        id: signing
        btnClickSound: root.btnClickSound
        beforeOpening: root.beforeOpening
        signingScreen: root
        signingPad: signingPad
        signingRole: signingRole
        signingRoleName: signingRoleName
        signingProtest: signingProtest
        signingSign: signingSign
        signingNote: signingNote
    }

    TextLabel {
        x: 60; y: 160; width: 960; height: 90
        text: qsTr("SIGNATURES")
        pixelSize: Theme.titleSize
        bold: true
    }
    PushButton {
        id: signingRole
        x: 60; y: 270; width: 960; height: 160
        Accessible.name: signingRoleName.text
        target: signing; handler: "signingRoleClick"
        WrappedLabel { id: signingRoleName; x: 32; y: 12; width: 896; height: 136; pixelSize: Theme.bodySize; bold: true }
    }
    SignaturePad {
        id: signingPad
        x: 60; y: 454; width: 960; height: 560
        RoundedRect {
            anchors.fill: parent
            cornerRadius: 20
            color: Theme.surface
            border.color: Theme.mutedText
            border.width: 4
        }
        Text {
            anchors.fill: parent
            visible: signingPad.empty
            textFormat: Text.PlainText
            text: qsTr("Sign here")
            color: Theme.mutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.smallestSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        SignatureInk {
            anchors.fill: parent
            pad: signingPad
            color: Theme.text
        }
    }
    PreferenceToggle {
        id: signingProtest
        x: 60; y: 1038
        caption: qsTr("Under protest")
        target: signing; handler: "signingProtestClick"
    }
    TextLabel {
        id: signingNote
        x: 60; y: 1242; width: 960; height: 160
        pixelSize: Theme.detailSize
        wrapMode: Text.WordWrap
        color: Theme.accent
    }
    PushButton {
        id: signingClear
        x: 60; y: 1426; width: 456; height: 160
        caption: qsTr("Clear")
        target: signing; handler: "signingClearClick"
    }
    PushButton {
        id: signingSign
        x: 564; y: 1426; width: 456; height: 160
        caption: qsTr("Sign")
        fill: Theme.primaryFill
        target: signing; handler: "signingSignClick"
    }
    PushButton {
        id: signingDone
        x: 330; y: 1690; width: 420; height: 160
        caption: qsTr("Done")
        target: signing; handler: "signingDoneClick"
    }
}
