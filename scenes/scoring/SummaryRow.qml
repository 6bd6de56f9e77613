import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A set of the final summary: its name, score and duration.
Widget {
    id: root
    // Which set of the match the row stands for, from 1.
    property int place: 1
    property alias score: scoreLabel
    property alias duration: durationLabel
    shown: false
    height: 72
    TextLabel { id: nameLabel; width: 140; text: SetOrdinals.of(root.place); height: root.height; color: Theme.mutedText }
    TextLabel { id: scoreLabel; x: 160; width: 360; height: root.height }
    TextLabel { id: durationLabel; x: 540; width: root.width - 540; height: root.height; color: Theme.mutedText }
}
