import QtQuick
import "../../Common"

// The profile's fact slots: each a question with the player's answer (marked when the moderator
// refused it) and its edit, replace and delete buttons, or an add button; one save for all.
AnimatedDialog {
    id: root
    property var components: ["Animator", "UserFactsDialogView"]
    panelWidth: 520
    panelHeight: 700
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💬"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { text: "Facts about me"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 } font { pixelSize: Theme.fontTitle; bold: true } }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 130; bottom: parent.bottom; bottomMargin: 110; leftMargin: 28; rightMargin: 28 }
        contentHeight: slots.height
        clip: true
        Column { id: slots; objectName: "_factsContainer"; width: parent.width; spacing: 12 }
    }
    VText { objectName: "_saveErrorText"; visible: false; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 } }
    PillButton { objectName: "_saveButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { objectName: "_saveButtonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "" }
    }

    property Component _factSlotPrefab: Component {
        Rectangle {
            property var components: ["FactSlot"]
            width: 464; height: 118
            radius: Theme.radiusMedium
            color: Theme.panelSoft
            border { color: error.visible ? Theme.accent : "transparent"; width: 2 }
            Item {
                objectName: "_contentGroup"
                anchors.fill: parent
                VText { objectName: "_factText"; x: 18; y: 12; width: parent.width - 150; text: ""; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                VText { objectName: "_answerText"; x: 18; y: 42; width: parent.width - 150; height: 60; text: ""; color: Theme.textOnLight; font.bold: true; elide: Text.ElideRight; maximumLineCount: 2 }
                Row {
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    Rectangle {
                        objectName: "_editButton"
                        property var components: ["Button"]
                        signal clicked()
                        width: 38; height: 38; radius: 19; color: "white"
                        Text { anchors.centerIn: parent; text: "✏️"; font.pixelSize: 18 }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Rectangle {
                        objectName: "_replaceButton"
                        property var components: ["Button"]
                        signal clicked()
                        width: 38; height: 38; radius: 19; color: "white"
                        Text { anchors.centerIn: parent; text: "🔄"; font.pixelSize: 18 }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Rectangle {
                        objectName: "_deleteButton"
                        property var components: ["Button"]
                        signal clicked()
                        width: 38; height: 38; radius: 19; color: "white"
                        Text { anchors.centerIn: parent; text: "🗑️"; font.pixelSize: 18 }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
                Rectangle {
                    id: error
                    objectName: "_error"
                    anchors { right: parent.right; top: parent.top; margins: -6 }
                    width: 28; height: 28; radius: 14; color: Theme.accent
                    Text { anchors.centerIn: parent; text: "!"; color: "white"; font { pixelSize: 18; bold: true } }
                }
            }
            Rectangle {
                objectName: "_addButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent
                radius: Theme.radiusMedium
                color: "transparent"
                border { color: Theme.surfaceRaised; width: 2 }
                VText { anchors.centerIn: parent; text: "＋  Add a fact"; color: Theme.surfaceRaised; font.bold: true; wrapMode: Text.NoWrap }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
}
