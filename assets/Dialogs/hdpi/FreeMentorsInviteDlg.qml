import QtQuick
import "../../Common"

// The invitation to mentor newcomers: confirm opens the mentor's page, the cross closes it.
AnimatedDialog {
    property var components: ["Animator", "FreeMentorsInviteDialogView"]
    panelWidth: 480
    panelHeight: 360
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🧑‍🏫"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Become a mentor"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Guide new players and earn rewards together."
            color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    PillButton { objectName: "_confirmButton"; width: 320; text: "Great"
                 baseColor: Theme.positive; edgeColor: Theme.positiveDark
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 } }
}
