import QtQuick
import "../../Common"
import "../../Widgets/hdpi" as W

// The season-pass points a league tour gave: the share of the maximum, the three conditions that
// earn them and the take button, after which they fly into the balance.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VorlPassPointsRewardDialogView"]
    panelWidth: 500
    panelHeight: 640
    Component.onCompleted: panel.z = 1

    component Condition: Item {
        property var components: ["ConditionCheckTextsComponent"]
        // A condition met has its tick on a green tint; one not met an empty circle.
        property string successIcon: "emoji:✅"
        property string successColor: "#dff5e8"
        property string successTextColor: Theme.textOnLight
        property string successIconColor: "#ffffff"
        property string unSuccessIcon: ""
        property string unSuccessColor: Theme.panelSoft
        property string unSuccessTextColor: Theme.textOnLight
        property string unSuccessIconColor: "#ffffff"
        width: 440; height: 76
        Rectangle { objectName: "_background"; property var components: ["Image"]
                    anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.panelSoft }
        Rectangle { x: 12; width: 38; height: 38; radius: 19; anchors.verticalCenter: parent.verticalCenter; color: "#33ffffff"
                    VImage { objectName: "_icon"; property var components: ["Image"]; anchors.centerIn: parent; width: 24; height: 24 } }
        Column {
            x: 64; anchors.verticalCenter: parent.verticalCenter; spacing: 4
            Text { objectName: "_text0"; textFormat: Text.PlainText; color: Theme.textOnLight
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Text { objectName: "_text1"; textFormat: Text.PlainText; color: Theme.textOnLightDim
                   font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
        }
    }

    Rectangle {
        objectName: "_animationStartPoint"
        width: 130; height: 130; radius: 65
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -65 }
        Text { anchors.centerIn: parent; text: "⭐"; font.pixelSize: 66 }
    }
    PillButton {
        objectName: "_hintButton"
        width: 44; text: "?"
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 78 }
        text: "Vorl Pass points"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_currentPointsText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        font { pixelSize: 34; bold: true }
    }
    VText {
        objectName: "_descriptionText"
        width: parent.width - 60
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 172 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
    }
    Column {
        spacing: 10
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 240 }
        Condition { objectName: "_participationConditionView" }
        Condition { objectName: "_activityConditionView" }
        Condition { objectName: "_winConditionView" }
    }
    VText {
        objectName: "_hintText"
        visible: false
        z: 5
        width: parent.width - 60
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
        wrapMode: Text.WordWrap
        color: Theme.textOnLight
    }
    PillButton {
        objectName: "_getRewardButton"
        width: 300
        text: "Take"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
    }
}
