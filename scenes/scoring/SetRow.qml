import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// One set row of the scoring screen: the set's name (first child of the first child) and its
// score (second child), as the code finds them by position.
Widget {
    id: root
    shown: false
    Widget {
        width: 120
        height: root.height
        TextLabel {
            anchors.fill: parent
            color: Theme.mutedText
            pixelSize: Theme.noteSize
        }
    }
    TextLabel {
        x: 136
        width: root.width - 136
        height: root.height
        pixelSize: Theme.noteSize
        horizontalAlignment: Text.AlignLeft
    }
}
