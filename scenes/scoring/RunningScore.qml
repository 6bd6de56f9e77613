import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A team's running score of one set: the newest points stay in view as the line grows, and only
// the part that fits the row is laid out.
TextLabel {
    id: root
    pixelSize: Theme.smallestSize
    fit: false
    horizontalAlignment: Text.AlignRight
    elide: Text.ElideLeft
    showsTail: true
    tailFont: root.font
}
