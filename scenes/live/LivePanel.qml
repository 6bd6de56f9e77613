import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The live page's address and its QR code, for the people watching to open, and the broker that
// tournament boards read the court from. The switches its buttons tap stand beside it, where they
// stay active while it is hidden: on the scoring screen and on the preferences page.
Panel {
    id: root
    objectName: "livePanel"
    anchors.fill: parent
    shown: false
    required property LiveSwitch liveSwitch
    required property BoardSwitch boardSwitch
    readonly property alias liveAddress: liveAddress
    readonly property alias liveQr: liveQr
    readonly property alias brokerHost: brokerHost
    readonly property alias brokerPort: brokerPort
    readonly property alias courtName: courtName
    readonly property alias brokerUser: brokerUser
    readonly property alias brokerPassword: brokerPassword
    readonly property alias boardStatus: boardStatus
    readonly property alias boardTlsMark: boardTlsMark

    TextLabel { x: 40; y: 170; width: 1000; height: 100; text: qsTr("Live score"); pixelSize: Theme.titleSize; bold: true }
    TextLabel { x: 40; y: 280; width: 1000; height: 70; text: qsTr("Scan the code to follow the match."); color: Theme.mutedText }
    QrCode { id: liveQr; x: 250; y: 370; width: 580; height: 580 }
    TextLabel { id: liveAddress; x: 40; y: 966; width: 1000; height: 80; color: Theme.accent }
    TextEntry { id: brokerHost; x: 40; y: 1070; width: 700; hint: qsTr("Board broker"); maxLength: 253 }
    TextEntry { id: brokerPort; x: 764; y: 1070; width: 276; hint: qsTr("Port"); maxLength: 5 }
    TextEntry { id: courtName; x: 40; y: 1234; width: 488; hint: qsTr("Court"); maxLength: 25 }
    TextEntry { id: brokerUser; x: 552; y: 1234; width: 488; hint: qsTr("User (optional)"); maxLength: 64 }
    TextEntry { id: brokerPassword; x: 40; y: 1398; width: 488; hint: qsTr("Password"); secret: true; maxLength: 128 }
    PushButton { id: boardOn; x: 552; y: 1398; width: 232; height: 140; caption: qsTr("Publish"); pixelSize: Theme.compactCaptionSize; target: root.boardSwitch; handler: "boardClick" }
    PushButton { id: boardOff; x: 808; y: 1398; width: 232; height: 140; caption: qsTr("Stop"); pixelSize: Theme.compactCaptionSize; target: root.boardSwitch; handler: "boardStopClick" }
    TextLabel { id: boardStatus; x: 40; y: 1562; width: 1000; height: 80; color: Theme.mutedText }
    PushButton { id: liveStop; x: 80; y: 1700; width: 420; height: 150; caption: qsTr("Stop live"); target: root.liveSwitch; handler: "liveStopClick" }
    PushButton { id: liveClose; x: 580; y: 1700; width: 420; height: 150; caption: qsTr("Close"); target: root.liveSwitch; handler: "liveCloseClick" }
    // Beside the code, above the port it usually goes with (8883): ticked, the court publishes
    // only over TLS.
    PushButton {
        id: boardTls
        x: 854; y: 800; width: 186; height: 140
        Accessible.name: qsTr("Publish over TLS")
        Accessible.checkable: true
        Accessible.checked: boardTlsMark.switchedOn
        target: root.boardSwitch; handler: "boardTlsClick"
        TextLabel { x: 12; width: 96; height: parent.height; text: "TLS"; bold: true }
        // The tick's place, so that an unticked choice still reads as one.
        Rectangle { x: 114; y: 42; width: 56; height: 56; radius: 28; color: "transparent"; border.color: Theme.mutedText; border.width: 4 }
        Mark { id: boardTlsMark; x: 114; y: 42; width: 56; height: 56; switchedOn: false }
    }
}
