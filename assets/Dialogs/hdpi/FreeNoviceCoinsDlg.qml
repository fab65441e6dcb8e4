import QtQuick
import "../../Common"

// The free novice bonus: a title, the day cards in two rows, a line that invites the player back
// and the pick-up button.
AnimatedDialog {
    id: root
    property var components: ["Animator", "FreeNoviceCoinsDialogView"]
    panelWidth: 480
    panelHeight: 590

    VText {
        objectName: "_titleText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 }
        width: parent.width - 120
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    Column {
        objectName: "_verticalGrid"
        property var components: ["VerticalGridLayout"]
        property int columnCount: 4
        // Four cards of the shipped size fit the panel at this scale.
        scale: 0.72
        transformOrigin: Item.Top
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 }
        spacing: 14
        Row { objectName: "_row0"; spacing: 8; anchors.horizontalCenter: parent.horizontalCenter }
        Row { objectName: "_row1"; spacing: 8; anchors.horizontalCenter: parent.horizontalCenter }
    }
    Item {
        objectName: "_spacer"
        anchors { left: parent.left; right: parent.right; bottom: desc.top }
        height: 8
    }
    VText {
        id: desc
        objectName: "_descText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: pickUp.top; bottomMargin: 16 }
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        font.pixelSize: Theme.fontBody
    }
    PillButton {
        id: pickUp
        objectName: "_pickUpButton"
        text: "Pick up"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        width: 280
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
    }
}
