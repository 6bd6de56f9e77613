import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// One team's half of the court, facing the net at the middle of the screen, with its six line-up
// slots where the players stand: 1 back right, 2 front right, 3 front middle, 4 front left,
// 5 back left, 6 back middle. Tapping it opens the line-up panel; the cover says when no line-up
// was entered.
Button {
    id: root
    // A screen reader names the court by its team and can open the line-up panel from it.
    property string accessibleName: ""
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: root.tap()
    // True for the right half, whose players face left.
    property bool facingLeft: false
    property color teamColor: Theme.teamOne
    property alias slot1: s1
    property alias slot2: s2
    property alias slot3: s3
    property alias slot4: s4
    property alias slot5: s5
    property alias slot6: s6
    property alias cover: noLineup
    // Before a set's first rally after the first set, the court offers a new starting line-up: a
    // line under the players says that a tap on it opens the line-up panel.
    property bool offersLineup: false
    property string offer: "Tap for a new line-up"
    // The team's roster names by shirt number, shown beside a line-up entry that is one.
    property var playerNames: ({})
    // The players a side has on court: a pair stands in two rows of its own, the server marked
    // while the team serves; four keep the places of their slots.
    property int players: 6
    property bool serving: false
    readonly property bool pair: players === 2
    readonly property real markRoom: 64
    readonly property real pairHeight: (height - 48 - offerHeight) / 2

    readonly property real offerHeight: offersLineup ? 44 : 0
    readonly property real columnWidth: (width - 72) / 2
    readonly property real rowHeight: (height - 48 - offerHeight) / 3
    readonly property real frontX: facingLeft ? 24 : width - 24 - columnWidth
    readonly property real backX: facingLeft ? width - 24 - columnWidth : 24
    // The roster's name for an entry that is a shirt number ("7", "07"), else none.
    function nameOf(entry) {
        const digits = entry.trim()
        if (!/^[0-9]{1,3}$/.test(digits))
            return ""
        const name = root.playerNames[String(Number(digits))]
        return typeof name === "string" ? name : ""
    }
    // A player's right hand is at the bottom of the screen when facing right, at the top when
    // facing left.
    function rowY(fromRight) {
        const row = facingLeft ? fromRight : 2 - fromRight
        return 24 + row * rowHeight
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        border.color: root.teamColor
        border.width: 4
        radius: 16
        opacity: root.switchedOn ? 1.0 : 0.6
    }
    Rectangle {
        // The net side.
        width: 8
        height: parent.height
        x: root.facingLeft ? 0 : parent.width - 8
        color: Theme.text
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tap()
    }
    Text {
        objectName: "lineupOffer"
        x: 24
        y: root.height - 24 - root.offerHeight
        width: root.width - 48
        height: root.offerHeight
        visible: root.offersLineup
        text: root.offer
        textFormat: Text.PlainText
        color: root.teamColor
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallestSize
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.smallestSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    CourtPlace {
        id: s1
        x: root.pair ? 24 + root.markRoom : root.backX
        y: root.pair ? 24 : root.rowY(0)
        width: root.pair ? root.width - 48 - root.markRoom : root.columnWidth
        height: root.pair ? root.pairHeight : root.rowHeight
        elide: Text.ElideRight
        playerName: root.nameOf(s1.text)
    }
    CourtPlace {
        id: s2
        x: root.pair ? 24 + root.markRoom : root.frontX
        y: root.pair ? 24 + root.pairHeight : root.rowY(0)
        width: root.pair ? root.width - 48 - root.markRoom : root.columnWidth
        height: root.pair ? root.pairHeight : root.rowHeight
        elide: Text.ElideRight
        playerName: root.nameOf(s2.text)
    }
    CourtPlace { id: s3; x: root.frontX; y: root.rowY(1); width: root.columnWidth; height: root.rowHeight; elide: Text.ElideRight; playerName: root.nameOf(s3.text); shown: root.players >= 3 }
    CourtPlace { id: s4; x: root.frontX; y: root.rowY(2); width: root.columnWidth; height: root.rowHeight; elide: Text.ElideRight; playerName: root.nameOf(s4.text); shown: root.players >= 4 }
    CourtPlace { id: s5; x: root.backX; y: root.rowY(2); width: root.columnWidth; height: root.rowHeight; elide: Text.ElideRight; playerName: root.nameOf(s5.text); shown: root.players >= 5 }
    CourtPlace { id: s6; x: root.backX; y: root.rowY(1); width: root.columnWidth; height: root.rowHeight; elide: Text.ElideRight; playerName: root.nameOf(s6.text); shown: root.players >= 6 }
    // The pair's server: slot 1 serves while the team has the serve.
    Rectangle {
        objectName: "serverMark"
        x: 24 + (root.markRoom - width) / 2
        y: 24 + (root.pairHeight - height) / 2
        width: 36; height: 36; radius: 18
        color: root.teamColor
        visible: root.pair && root.serving && s1.text !== ""
    }
    Widget {
        id: noLineup
        anchors.fill: parent
        shown: false
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.panel
            opacity: 0.92
        }
        TextLabel {
            anchors.fill: parent
            text: qsTr("No line-up")
            color: Theme.mutedText
        }
    }
}
