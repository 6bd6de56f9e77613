import QtQuick
import Rallymark
import "Theme.js" as Theme

// A one-line text field with its hint. The user's edits go to the field's handler; when the app
// changes the text (upper-casing it), the cursor stays where the user put it. Out of editing, a
// text too long for the field is shown shrunk to fit, and elided only past the smallest size,
// never cut mid-glyph at the field's edge.
TextField {
    id: root
    // A screen reader names the field by its hint.
    Accessible.role: Accessible.EditableText
    Accessible.name: hint
    // A password: drawn as dots, in editing and out of it.
    property bool secret: false
    // What the on-screen keyboard offers besides: a number pad for a number field.
    property int keyboardHints: Qt.ImhNone
    editing: input.activeFocus
    implicitWidth: 720
    implicitHeight: 140

    RoundedRect {
        anchors.fill: parent
        cornerRadius: 20
        color: Theme.surface
        border.color: input.activeFocus ? Theme.accent : Theme.mutedText
        border.width: 4
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        verticalAlignment: TextInput.AlignVCenter
        readonly property bool editing: activeFocus
        color: editing ? Theme.text : "transparent"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        clip: true
        echoMode: root.secret ? TextInput.Password : TextInput.Normal
        inputMethodHints: (root.secret ? Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                       : Qt.ImhNoPredictiveText) | root.keyboardHints
        activeFocusOnTab: true
        onTextEdited: root.userEdit(text)
    }
    // A text given at creation shows too, not only one the app sets later.
    Component.onCompleted: input.text = root.text
    Connections {
        target: root
        function onEditingEndAsked() {
            input.focus = false
        }
        function onTextChanged() {
            if (input.text === root.text)
                return
            const cursor = input.cursorPosition
            input.text = root.text
            input.cursorPosition = Math.min(cursor, input.text.length)
        }
    }
    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: !input.editing
        text: root.secret ? input.displayText : input.text
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.smallestSize
        elide: Text.ElideRight
    }
    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text.length === 0
        text: root.hint
        textFormat: Text.PlainText
        color: Theme.mutedText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        elide: Text.ElideRight
    }
}
