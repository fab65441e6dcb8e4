import QtQuick
import "../../Common"

// The quests that unlock a private conversation: each with its progress and a button that takes
// the player to the other player's room; a note while that player is out of reach.
AnimatedDialog {
    id: root
    property var components: ["Animator", "DialogLockQuestsDialogView"]
    panelWidth: 520
    panelHeight: 720
    property Component _questPrefab: Component {
        Rectangle {
            property var components: ["DialogLockQuestView"]
            width: 480; height: 92; radius: Theme.radiusMedium; color: Theme.panelSoft
            VText { objectName: "_title"; textFormat: Text.PlainText; elide: Text.ElideRight; wrapMode: Text.NoWrap; width: 300
                    anchors { left: parent.left; leftMargin: 18; top: parent.top; topMargin: 12 } font.bold: true }
            Rectangle { anchors { left: parent.left; leftMargin: 18; bottom: parent.bottom; bottomMargin: 18 } width: 220; height: 14; radius: 7; color: "#33000000"
                VImage { id: questFill; objectName: "_progressBar"; property var components: ["Image"]; anchors.fill: parent
                    Rectangle { width: parent.width * questFill.fillAmount; height: parent.height; radius: 7; color: Theme.accent } }
            }
            VText { objectName: "_progressText"; textFormat: Text.PlainText; wrapMode: Text.NoWrap; color: Theme.textOnLightDim
                    anchors { left: parent.left; leftMargin: 250; bottom: parent.bottom; bottomMargin: 12 } font.pixelSize: Theme.fontSmall }
            Item {
                id: questButton
                objectName: "_button"; property var components: ["Button"]; signal clicked()
                width: 120; height: 64; anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                Rectangle { anchors.fill: parent; radius: 32; color: Theme.positive }
                VImage { objectName: "_btnIcon"; property var components: ["Image"]; width: 40; height: 40; anchors.centerIn: parent }
                Rectangle { objectName: "_inactiveBtnImage"; visible: false; anchors.fill: parent; radius: 32; color: "#aa9a90a8" }
                Rectangle { objectName: "_completedBtnImage"; visible: false; anchors.fill: parent; radius: 32; color: "#2ecc71"
                    Text { anchors.centerIn: parent; text: "✓"; color: "white"; font { pixelSize: 30; bold: true } } }
                MouseArea { anchors.fill: parent; onClicked: questButton.clicked() }
            }
        }
    }
    property Component _multiQuestPrefab: Component {
        Rectangle {
            property var components: ["DialogLockMultiQuestView"]
            width: 480; height: groupColumn.height + 64; radius: Theme.radiusMedium; color: Theme.panelSoft
            property Component _questGoalPrefab: Component {
                Rectangle {
                    property var components: ["DialogLockQuestGoalView"]
                    width: 452; height: 76; radius: Theme.radiusMedium; color: "white"
                    VImage { objectName: "_questIcon"; property var components: ["Image"]; width: 40; height: 40; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter } }
                    Column { anchors { left: parent.left; leftMargin: 64; right: parent.right; rightMargin: 120; verticalCenter: parent.verticalCenter }
                        VText { objectName: "_title"; textFormat: Text.PlainText; width: parent.width; elide: Text.ElideRight; wrapMode: Text.NoWrap; font.bold: true }
                        VText { objectName: "_description"; textFormat: Text.PlainText; width: parent.width; elide: Text.ElideRight; wrapMode: Text.NoWrap; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
                    }
                    Item {
                        id: goalButton
                        objectName: "_button"; property var components: ["Button"]; signal clicked()
                        width: 100; height: 56; anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                        Rectangle { anchors.fill: parent; radius: 28; color: Theme.positive }
                        VImage { objectName: "_btnIcon"; property var components: ["Image"]; width: 34; height: 34; anchors.centerIn: parent }
                        Rectangle { objectName: "_inactiveBtnImage"; visible: false; anchors.fill: parent; radius: 28; color: "#aa9a90a8" }
                        MouseArea { anchors.fill: parent; onClicked: goalButton.clicked() }
                    }
                }
            }
            Rectangle { anchors { left: parent.left; leftMargin: 14; top: parent.top; topMargin: 18 } width: 300; height: 14; radius: 7; color: "#33000000"
                VImage { id: groupFill; objectName: "_progressBar"; property var components: ["Image"]; anchors.fill: parent
                    Rectangle { width: parent.width * groupFill.fillAmount; height: parent.height; radius: 7; color: Theme.accent } }
            }
            VText { objectName: "_progressText"; textFormat: Text.PlainText; wrapMode: Text.NoWrap; color: Theme.textOnLightDim
                    anchors { left: parent.left; leftMargin: 330; top: parent.top; topMargin: 12 } font.pixelSize: Theme.fontSmall }
            Column { id: groupColumn; objectName: "_container"; spacing: 8; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 48 } }
        }
    }
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🔒"; font.pixelSize: 56 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    VText { objectName: "_title"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 } font { pixelSize: Theme.fontBody; bold: true } }
    Rectangle {
        objectName: "_notActiveBubble"
        visible: false
        width: parent.width - 60; height: 56; radius: Theme.radiusMedium; color: "#fff3cd"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        VText { anchors.centerIn: parent; width: parent.width - 24; horizontalAlignment: Text.AlignHCenter; color: "#7a5a00"; font.pixelSize: Theme.fontSmall
                text: "Meet in a room to do these together" }
    }
    Column {
        objectName: "_container"
        spacing: 10
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
    }
}
