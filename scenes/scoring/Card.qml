import QtQuick
import Rallymark

// What a dialog of the scoring screen holds, as one widget over its card: the code finds the set
// result's message as the first child of this first child.
Widget {
    anchors.fill: parent
}
