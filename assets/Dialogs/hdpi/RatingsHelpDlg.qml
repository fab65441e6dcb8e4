import QtQuick
import "../../Common"

// What a ratings category counts, under an example picture.
AnimatedDialog {
    property var components: ["Animator", "RatingsHelpDialogView"]
    panelWidth: 500
    panelHeight: 440
    VText {
        id: title
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        text: "How the rating works"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        id: example
        width: 130; height: 130; radius: 65
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 18 }
        VImage { objectName: "_example"; property var components: ["Image"]; anchors.centerIn: parent; width: 84; height: 84; emoji: "🏆" }
    }
    VText {
        objectName: "_description"
        width: parent.width - 70
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: example.bottom; topMargin: 18 }
        font.pixelSize: Theme.fontBody
    }
    PillButton {
        objectName: "_okButton"
        width: 220; height: 60
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
        text: "OK"
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
