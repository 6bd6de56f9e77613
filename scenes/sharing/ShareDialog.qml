import QtQuick
import "../components/Theme.js" as Theme

// The desktop's share sheet: what was saved and where, and what the scorer can do with it. It
// covers the app and catches every tap until Close or the back key.
Rectangle {
    id: root
    objectName: "shareDialog"
    property string filePath
    property string title: qsTr("Picture saved")
    // A picture is copied as one; any other file as a file.
    property bool picture: true
    signal copyPicture()
    signal copyFile()
    signal copyText()
    signal openFolder()
    signal closed()

    // Above the ads too; it follows the canvas when the scoring screen turns.
    z: 2
    anchors.fill: parent
    color: Theme.shareSheetShade

    component DialogButton: Rectangle {
        id: button
        property alias caption: captionText.text
        signal pressed()
        width: 420
        height: 160
        radius: 28
        color: Theme.surface
        border.color: Theme.buttonOutline
        border.width: 6
        Accessible.role: Accessible.Button
        Accessible.name: caption
        Accessible.onPressAction: button.pressed()

        Text {
            id: captionText
            anchors.fill: parent
            anchors.margins: 16
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.smallestSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            anchors.fill: parent
            onClicked: button.pressed()
        }
    }

    MouseArea {
        anchors.fill: parent
    }
    // Over everything else, it takes the back key first.
    Shortcut {
        sequences: ["Escape", "Back"]
        onActivated: root.closed()
    }
    Rectangle {
        anchors.centerIn: parent
        width: 960
        height: 800
        radius: 32
        color: Theme.panel
        border.color: Theme.surface
        border.width: 4

        Text {
            x: 40
            y: 40
            width: 880
            height: 80
            objectName: "title"
            text: root.title
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSize
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.smallestSize
        }
        Text {
            objectName: "filePath"
            x: 40
            y: 140
            width: 880
            height: 260
            text: root.filePath
            textFormat: Text.PlainText
            color: Theme.mutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            wrapMode: Text.WrapAnywhere
            elide: Text.ElideMiddle
            maximumLineCount: 4
        }
        DialogButton {
            objectName: root.picture ? "copyPicture" : "copyFile"
            x: 40; y: 420
            caption: root.picture ? qsTr("Copy picture") : qsTr("Copy file")
            onPressed: root.picture ? root.copyPicture() : root.copyFile()
        }
        DialogButton { objectName: "copyText"; x: 500; y: 420; caption: qsTr("Copy text"); onPressed: root.copyText() }
        DialogButton { objectName: "openFolder"; x: 40; y: 604; caption: qsTr("Open folder"); onPressed: root.openFolder() }
        DialogButton { objectName: "close"; x: 500; y: 604; caption: qsTr("Close"); color: Theme.primaryFill; onPressed: root.closed() }
    }
}
