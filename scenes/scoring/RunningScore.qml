import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A team's running score of one set: the newest points stay in view as the line grows.
TextLabel {
    pixelSize: 36
    horizontalAlignment: Text.AlignRight
    elide: Text.ElideLeft
}
