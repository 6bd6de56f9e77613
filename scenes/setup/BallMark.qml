import QtQuick
import "../components/Theme.js" as Theme

// The app's mark: a ball with its seams, above a strip of court with its net line. Drawn from
// rounded rectangles: the seams are larger rings, cut to the ball by a ring of background colour.
Item {
    id: root
    property real ball: 360
    property color seamColor: Theme.teamTwo
    property color ballColor: Theme.text
    property color background: Theme.background

    implicitWidth: ball * 1.8
    implicitHeight: ball * 1.65

    Item {
        id: ballArea
        // The seams and their cover stay inside the ball's square.
        clip: true
        width: root.ball
        height: root.ball
        anchors.horizontalCenter: parent.horizontalCenter

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: root.ballColor
        }
        Repeater {
            // Three seams, each a ring whose arc crosses the ball.
            model: [
                { x: -0.55, y: -0.05, size: 1.1, color: root.seamColor },
                { x: 0.45, y: -0.05, size: 1.1, color: Theme.teamOne },
                { x: -0.05, y: 0.5, size: 1.1, color: root.seamColor }
            ]
            Rectangle {
                required property var modelData
                // A delegate's parent is the ball's square, as wide as the ball.
                x: modelData.x * parent.width
                y: modelData.y * parent.width
                width: modelData.size * parent.width
                height: width
                radius: width / 2
                color: "transparent"
                border.color: modelData.color
                border.width: parent.width * 0.06
            }
        }
        // Everything outside the ball is covered again by the background.
        Rectangle {
            readonly property real cover: root.ball * 0.3
            anchors.centerIn: parent
            width: root.ball + 2 * cover
            height: width
            radius: width / 2
            color: "transparent"
            border.color: root.background
            border.width: cover
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: root.ballColor
            border.width: root.ball * 0.03
        }
    }
    // The court below the ball, seen from above: its lines, the net across the middle and an
    // attack line on each side.
    Rectangle {
        id: court
        width: root.ball * 1.8
        height: root.ball * 0.5
        anchors.top: ballArea.bottom
        anchors.topMargin: root.ball * 0.15
        anchors.horizontalCenter: parent.horizontalCenter
        color: "transparent"
        border.color: Theme.mutedText
        border.width: root.ball * 0.02
        Repeater {
            model: [1 / 3, 2 / 3]
            Rectangle {
                required property real modelData
                // The court is half a ball high.
                x: parent.width * modelData - width / 2
                width: parent.height * 0.024
                height: parent.height
                color: Theme.mutedText
            }
        }
        Rectangle {
            width: root.ball * 0.03
            height: parent.height + root.ball * 0.1
            anchors.centerIn: parent
            color: Theme.text
        }
    }
}
