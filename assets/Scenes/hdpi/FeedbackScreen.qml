import QtQuick
import QtQuick.Controls
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/Profile"

// A message to support: the subject, the name, the e-mail and the comment. A missing or wrong
// field's frame turns red.
ListScreenFrame {
    property var components: ["FeedbackScreenView"]
    title: "Support"
    Flickable {
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: 12
            VText { text: "Subject"; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
            Item {
                width: parent.width; height: 60
                Rectangle { objectName: "_dropdownImg"; anchors { fill: parent; margins: -4 } radius: Theme.radiusMedium + 4; color: "transparent" }
                ComboBox { objectName: "_dropdownSubject"; anchors.fill: parent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
                       background: Rectangle { radius: Theme.radiusMedium; color: "#f0ecf6" } }
            }
            VText { text: "Name"; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
            Item {
                width: parent.width; height: 56
                Rectangle { objectName: "_fieldNameImg"; anchors { fill: parent; margins: -4 } radius: height / 2; color: "transparent" }
                VInputField { objectName: "_fieldName"; anchors.fill: parent; placeholderText: "Your name" }
            }
            VText { text: "E-mail"; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
            Item {
                width: parent.width; height: 56
                Rectangle { objectName: "_fieldEmailImg"; anchors { fill: parent; margins: -4 } radius: height / 2; color: "transparent" }
                VInputField { objectName: "_fieldEmail"; anchors.fill: parent; placeholderText: "name@example.com"; inputMethodHints: Qt.ImhEmailCharactersOnly }
            }
            VText { text: "Message"; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
            Item {
                width: parent.width; height: 200
                Rectangle { objectName: "_fieldCommentsImg"; anchors { fill: parent; margins: -4 } radius: Theme.radiusMedium + 4; color: "transparent" }
                Rectangle {
                    anchors.fill: parent; radius: Theme.radiusMedium; color: "#f0ecf6"
                    TextArea {
                        objectName: "_fieldComments"
                        anchors { fill: parent; margins: 10 }
                        wrapMode: TextEdit.Wrap
                        placeholderText: "How can we help?"
                        color: Theme.textOnLight
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
                        background: null
                    }
                }
            }
            PillButton { objectName: "_sendButton"; text: "Send"; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
    // The form's messages: a field left empty, the send's outcome.
    FooterInfoMessage {
        objectName: "_footerBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
