import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A team's running score of one set: the newest points stay in view as the line grows. Only as much
// of the line as the row can show is laid out: no character of it (digits, minus, space) is
// narrower than a space, and the visuals elide the rest at the left as they would the whole line.
TextLabel {
    id: root
    pixelSize: 36
    horizontalAlignment: Text.AlignRight
    elide: Text.ElideLeft
    tailLength: Math.ceil(width / narrowest.advanceWidth(" ")) + 2

    FontMetrics {
        id: narrowest
        font: root.font
    }
}
