import QtQuick
import "../../Common"

// The owner removes a member: the member's name and remove or cancel.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RemoveClanMemberDialogView"]
    panelWidth: 490
    panelHeight: 340
    Component.onCompleted: panel.z = 1

    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        text: "Remove from the club?"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 44 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    // The member's name on its own, for the code; the question below carries it.
    VText { objectName: "_userNameText"; visible: false; text: "" }
    VText {
        objectName: "_description"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
    }
    Row {
        spacing: 16
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        PillButton {
            objectName: "_cancelButton"
            width: 200
            text: "Cancel"
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
        }
        PillButton {
            objectName: "_removeButton"
            width: 200
            text: "Remove"
        }
    }
}
