import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// A master's quest about a padawan in its state: the quest, the words for the padawan, the
// start or the reward, and the refuse.
AnimatedDialog {
    property var components: ["Animator", "MastersQuestDialogView"]
    panelWidth: 480
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎓"; font.pixelSize: 60 }
    }
    VText {
        objectName: "_titleText"
        property var components: ["Text"]
        width: parent.width - 80
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        horizontalAlignment: Text.AlignHCenter
        text: "Master's task"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    // The quest itself: its reward, title and progress, without buttons.
    DailyTaskItem {
        objectName: "_questView"
        components: ["DailyTaskItemWithoutButton"]
        width: parent.width - 40
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
    }
    VInputField { objectName: "_input"; width: parent.width - 80; height: 80; placeholderText: "A few words for the new player"
                  anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 300 } }
    VText {
        objectName: "_errorText"
        property var components: ["Text"]
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        visible: false
        text: "Something went wrong. Please try again."
        color: Theme.accentDark
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 390 }
    }
    PillButton {
        objectName: "_refuseButton"
        width: 200
        anchors { left: parent.left; leftMargin: 32; bottom: parent.bottom; bottomMargin: 32 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Refuse" }
    }
    PillButton {
        objectName: "_okButton"
        width: 200
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { right: parent.right; rightMargin: 32; bottom: parent.bottom; bottomMargin: 32 }
        VText { objectName: "_okButtonText"; property var components: ["Text"]; anchors.centerIn: parent; anchors.verticalCenterOffset: -2
                color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "OK" }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
