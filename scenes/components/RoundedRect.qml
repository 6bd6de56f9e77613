import QtQuick

// A rectangle whose corners are rounded only while it shows. The software renderer keeps a
// picture of every rounded rectangle's corners, hidden ones too, and the panels made with their
// scene hold a few hundred of them; square corners cost nothing.
Rectangle {
    property real cornerRadius: 0

    radius: visible ? cornerRadius : 0
}
