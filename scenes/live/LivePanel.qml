import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The live page's address and its QR code, for the people watching to open; behind "Tournament
// board…", in their place, the broker that tournament boards read the court from. The
// switches its buttons tap stand beside it, where they stay active while it is hidden: on the
// scoring screen and on the preferences page.
Panel {
    id: root
    objectName: "livePanel"
    anchors.fill: parent
    shown: false
    required property LiveSwitch liveSwitch
    required property BoardSwitch boardSwitch
    readonly property alias liveAddress: liveAddress
    readonly property alias liveQr: liveQr
    readonly property alias boardPanel: boardPanel
    readonly property alias brokerHost: brokerHost
    readonly property alias brokerPort: brokerPort
    readonly property alias courtName: courtName
    readonly property alias brokerUser: brokerUser
    readonly property alias brokerPassword: brokerPassword
    readonly property alias boardStatus: boardStatus
    readonly property alias boardTlsMark: boardTlsMark

    // The spectators' page: where to follow the match.
    Widget {
        id: spectators
        anchors.fill: parent
        shown: !boardPanel.shown
        TextLabel { x: 40; y: 170; width: 1000; height: 100; text: qsTr("Live score"); pixelSize: Theme.titleSize; bold: true }
        TextLabel { x: 40; y: 280; width: 1000; height: 70; text: qsTr("Scan the code to follow the match."); color: Theme.mutedText }
        QrCode { id: liveQr; x: 250; y: 370; width: 580; height: 580 }
        TextLabel { id: liveAddress; x: 40; y: 966; width: 1000; height: 80; color: Theme.accent }
        // The scorer's business, not the spectators': the court's broker, one tap further.
        PushButton {
            id: boardSettings
            x: 190; y: 1420; width: 700; height: 140
            caption: qsTr("Tournament board…")
            Accessible.name: qsTr("Tournament board settings")
            pixelSize: Theme.compactCaptionSize
            target: root.liveSwitch; handler: "boardSettingsClick"
        }
    }

    // In the spectators' page's place: the broker that tournament boards read the court from.
    Widget {
        id: boardPanel
        objectName: "boardPanel"
        anchors.fill: parent
        shown: false
        TextLabel { x: 40; y: 170; width: 1000; height: 100; text: qsTr("Tournament board"); pixelSize: Theme.titleSize; bold: true }
        TextLabel { x: 40; y: 280; width: 1000; height: 70; text: qsTr("The broker the boards read this court from."); color: Theme.mutedText }
        TextEntry { id: brokerHost; x: 40; y: 400; width: 700; hint: qsTr("Board broker"); maxLength: 253 }
        TextEntry { id: brokerPort; x: 764; y: 400; width: 276; hint: qsTr("Port"); maxLength: 5 }
        TextEntry { id: courtName; x: 40; y: 564; width: 488; hint: qsTr("Court"); maxLength: 25 }
        TextEntry { id: brokerUser; x: 552; y: 564; width: 488; hint: qsTr("User (optional)"); maxLength: 64 }
        TextEntry { id: brokerPassword; x: 40; y: 728; width: 488; hint: qsTr("Password"); secret: true; maxLength: 128 }
        // Beside the password, under the port it usually goes with (8883): ticked, the court
        // publishes only over TLS.
        PushButton {
            id: boardTls
            x: 854; y: 728; width: 186; height: 140
            Accessible.name: qsTr("Publish over TLS")
            Accessible.checkable: true
            Accessible.checked: boardTlsMark.switchedOn
            target: root.boardSwitch; handler: "boardTlsClick"
            TextLabel { x: 12; width: 96; height: parent.height; text: "TLS"; bold: true }
            // The tick's place, so that an unticked choice still reads as one.
            Rectangle { x: 114; y: 42; width: 56; height: 56; radius: 28; color: "transparent"; border.color: Theme.mutedText; border.width: 4 }
            Mark { id: boardTlsMark; x: 114; y: 42; width: 56; height: 56; switchedOn: false }
        }
        PushButton { id: boardOn; x: 80; y: 920; width: 420; height: 140; caption: qsTr("Publish"); pixelSize: Theme.compactCaptionSize; target: root.boardSwitch; handler: "boardClick" }
        PushButton { id: boardOff; x: 580; y: 920; width: 420; height: 140; caption: qsTr("Stop"); pixelSize: Theme.compactCaptionSize; target: root.boardSwitch; handler: "boardStopClick" }
        TextLabel { id: boardStatus; x: 40; y: 1090; width: 1000; height: 80; color: Theme.mutedText }
        PushButton {
            id: boardSettingsDone
            x: 190; y: 1420; width: 700; height: 140
            caption: qsTr("Live page")
            Accessible.name: qsTr("Back to the live page's code")
            pixelSize: Theme.compactCaptionSize
            target: root.liveSwitch; handler: "boardSettingsDoneClick"
        }
    }

    PushButton { id: liveStop; x: 80; y: 1700; width: 420; height: 150; caption: qsTr("Stop live"); target: root.liveSwitch; handler: "liveStopClick" }
    PushButton { id: liveClose; x: 580; y: 1700; width: 420; height: 150; caption: qsTr("Close"); target: root.liveSwitch; handler: "liveCloseClick" }
}
