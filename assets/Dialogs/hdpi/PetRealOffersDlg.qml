import QtQuick
import "../../Common"

// The timed pets offer's own dialog: its title, the countdown to its end and the offered pack.
AnimatedDialog {
    id: root
    property var components: ["Animator", "PetRealOffersDialogView"]
    panelWidth: 500
    panelHeight: 600
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }
    Text {
        objectName: "_title"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 }
        width: parent.width - 120; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
        textFormat: Text.PlainText; color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
    }
    WidgetTimer { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 } }
    PetRealOfferDialogContentItem {
        objectName: "_contentItemView1"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }
}
