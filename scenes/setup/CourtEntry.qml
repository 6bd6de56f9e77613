import QtQuick
import Rallymark

// The entry of one line-up slot, standing where that player stands on the court drawing (900 x
// 1140, net across the middle): 1 back right, 2 front right, 3 front middle, 4 front left, 5 back
// left, 6 back middle. Team 1 holds the upper half facing down, team 2 the lower half facing up,
// so each team's right hand is on the other side of the screen.
TextEntry {
    id: root
    property int team: 1
    property int slot: 1

    readonly property int columnFromRight: [0, 0, 1, 2, 2, 1][slot - 1]
    readonly property bool frontRow: slot >= 2 && slot <= 4
    readonly property int column: team === 1 ? columnFromRight : 2 - columnFromRight

    width: 270
    height: 140
    x: 15 + column * 300
    // Front rows between the attack line and the net, back rows in the middle of the back zones.
    y: team === 1 ? (frontRow ? 405 : 120) : (frontRow ? 595 : 880)
    hint: qsTr("Slot %1").arg(slot)
    // A player's name or number; a pasted page of text would stall every frame that draws it.
    maxLength: 25
}
