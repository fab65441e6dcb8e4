import QtQuick
import QtQuick.Controls
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/Profile"

// A complaint about a player: the reason, a comment and the send button. A missing field's frame
// turns red.
ListScreenFrame {
    property var components: ["ComplainScreenView"]
    title: "Complaint"
    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.spacing
        VText { text: "What happened?"; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
        Item {
            width: parent.width; height: 64
            Rectangle { objectName: "_dropdownImg"; anchors { fill: parent; margins: -4 } radius: Theme.radiusMedium + 4; color: "transparent" }
            ComboBox { objectName: "_dropdownSubject"; anchors.fill: parent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
                       background: Rectangle { radius: Theme.radiusMedium; color: "#f0ecf6" } }
        }
        VText { text: "Comment"; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
        Item {
            width: parent.width; height: 200
            Rectangle { objectName: "_commentsImg"; anchors { fill: parent; margins: -4 } radius: Theme.radiusMedium + 4; color: "transparent" }
            Rectangle {
                anchors.fill: parent; radius: Theme.radiusMedium; color: "#f0ecf6"
                TextArea {
                    objectName: "_fieldReason"
                    anchors { fill: parent; margins: 10 }
                    wrapMode: TextEdit.Wrap
                    placeholderText: "Tell us what the player did"
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
                    background: null
                }
            }
        }
        PillButton { objectName: "_sendButton"; text: "Send"; anchors.horizontalCenter: parent.horizontalCenter }
    }
    // The form's messages: a field left empty, the send's outcome.
    FooterInfoMessage {
        objectName: "_footerBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
