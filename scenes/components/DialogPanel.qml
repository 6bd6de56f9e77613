import QtQuick
import Rallymark
import "Theme.js" as Theme

// A question or notice over the page: it covers the whole screen and catches every tap; what it
// holds sits on a card in the middle. Its look says how much of the page shows through and how the
// card is drawn.
Panel {
    id: root
    enum Look {
        // A set-up question or notice: the page barely shows through, a tall card.
        Question,
        // A question or notice of the scoring screen that hides the screen beneath.
        Covering,
        // A notice of the scoring screen that lets it show through: a set's result, a libero's exit.
        Notice,
        // The share invitation, over a page that shows through.
        Invitation
    }
    property int look: DialogPanel.Question
    default property alias content: card.data

    anchors.fill: parent
    // By look, in the order of Look.
    color: [Theme.questionShade, Theme.panel, Theme.noticeShade, Theme.invitationShade][look]

    RoundedRect {
        id: card
        x: Theme.dialogX
        y: root.look === DialogPanel.Invitation ? Theme.invitationY : Theme.dialogY
        width: Theme.dialogWidth
        height: [Theme.questionHeight, Theme.noticeHeight, Theme.noticeHeight, Theme.invitationHeight][root.look]
        cornerRadius: 32
        color: Theme.surface
        border.color: root.look === DialogPanel.Question ? Theme.mutedText : Theme.accent
        border.width: 4
    }
}
