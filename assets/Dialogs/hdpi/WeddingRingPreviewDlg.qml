import QtQuick
import "../../Common"

// One ring large with its title and love points, and the button its opener asks for.
AnimatedDialog {
    id: root
    property var components: ["Animator", "WeddingRingPreviewDialogView"]
    panelWidth: 500
    panelHeight: 560
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    Item {
        objectName: "_ringWithData"
        property var components: ["WeddingRingWithDataView"]
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; bottomMargin: 120 }
        Rectangle {
            objectName: "_ringBg"
            property var components: ["Image"]
            width: 280; height: 280; radius: 140; color: "#fdeef3"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
        }
        Item {
            objectName: "_ringView"
            property var components: ["WeddingRingView"]
            width: 240; height: 240
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
            Text { anchors.centerIn: parent; text: "💍"; opacity: 0.35; font.pixelSize: 120 }
            Image { objectName: "_staticImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
            Item { objectName: "_animationPlaceholder"; anchors.fill: parent }
        }
        Text { objectName: "_ringTitle"; width: parent.width - 40; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
               textFormat: Text.PlainText; color: Theme.textOnLight; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 300 }
               font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 350 }
            spacing: 6
            Text { text: "❤"; color: Theme.accent; font.pixelSize: 24 }
            Text { objectName: "_lovePoints"; textFormat: Text.PlainText; color: Theme.textOnLightDim; font.pixelSize: 24 }
        }
    }
    Rectangle {
        objectName: "_ownedLabel"
        visible: false
        width: 320; height: 72; radius: 36; color: "#e8f5e9"; border { color: Theme.positive; width: 2 }
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        Text { objectName: "_ownedText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: Theme.positive
               font { family: Theme.fontFamily; pixelSize: 26; bold: true } }
    }
    Rectangle {
        objectName: "_previewButton"
        property var components: ["Button"]
        signal clicked()
        width: 320; height: 72; radius: 36; color: Theme.accent
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        Text { objectName: "_buttonText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: 26; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
