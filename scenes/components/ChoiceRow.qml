import QtQuick
import "Theme.js" as Theme

// A row of options of which one is picked: the code blocks the picked one and frees the others.
// The options keep their own ids and handlers; the row only lines them up, a button gap apart.
Row {
    spacing: Theme.buttonGap
}
