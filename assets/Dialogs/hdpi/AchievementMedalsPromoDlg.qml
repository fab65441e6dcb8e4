import QtQuick
import "../../Common"

// The medals, told once: what they are and the way to the medals screen. No close control: the
// button is the way on.
AnimatedDialog {
    property var components: ["Animator", "AchievementMedalsPromoDialogView"]
    panelWidth: 480
    panelHeight: 400
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 130; height: 130; radius: 65
        color: "#fff3c4"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎖️"; font.pixelSize: 70 }
    }
    VText {
        id: title
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        text: "Achievement medals"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        width: parent.width - 70
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 18 }
        font.pixelSize: Theme.fontBody
        text: "Earn medals for gifts, coins and leagues, and wear the best ones in your profile."
    }
    PillButton {
        objectName: "_button"
        width: 300; height: 60
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        text: "To the medals"
    }
}
