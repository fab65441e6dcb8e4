import QtQuick
import QtQuick.Layouts
import "../../Common"

// A new club, or the own club's settings: name (new clubs only), description, open or closed,
// emblem; the rules of the name and the description stand under their inputs.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ClanCreatingSettingsDialogView"]
    panelWidth: 520
    panelHeight: column.implicitHeight + 60
    Component.onCompleted: panel.z = 1

    // One privacy choice; its parameter is the number at the end of its name (0 open, 1 closed).
    component PrivacyToggle: Rectangle {
        id: choice
        property string label
        property bool checked: false
        property var components: ["TogglePlus"]
        Layout.fillWidth: true
        Layout.preferredWidth: 180
        Layout.preferredHeight: 48
        radius: 12
        color: checked ? Theme.positive : Theme.panelSoft
        Text {
            anchors.centerIn: parent
            text: choice.label
            color: choice.checked ? "white" : Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: choice.checked }
        }
        MouseArea { anchors.fill: parent; onClicked: choice.checked = true }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    ColumnLayout {
        id: column
        x: 24; y: 28; width: root.panelWidth - 48
        spacing: 10
        VText {
            objectName: "_title"
            Layout.alignment: Qt.AlignHCenter
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        ColumnLayout {
            objectName: "_namePanel"
            Layout.fillWidth: true
            spacing: 6
            VText { text: "Name"; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
            VInputField { objectName: "_nameField"; Layout.fillWidth: true; placeholderText: "Club name" }
        }
        VText {
            objectName: "_errorName"
            Layout.fillWidth: true
            color: Theme.textOnLightDim
            font.pixelSize: Theme.fontSmall
        }
        VText { text: "Description"; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
        VInputField { objectName: "_descriptionField"; Layout.fillWidth: true; placeholderText: "A few words about the club" }
        VText {
            objectName: "_errorDescription"
            Layout.fillWidth: true
            color: Theme.textOnLightDim
            font.pixelSize: Theme.fontSmall
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            PrivacyToggle { objectName: "_privacyToggle0"; label: "Open" }
            PrivacyToggle { objectName: "_privacyToggle1"; label: "🔒 Closed" }
            PillButton { objectName: "_hintButton"; Layout.preferredWidth: 48; Layout.preferredHeight: 48; text: "?" }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 16
            Rectangle {
                width: 96; height: 96; radius: Theme.radiusMedium
                color: Theme.panelSoft
                Text { anchors.centerIn: parent; text: "🛡️"; font.pixelSize: 48 }
                Image {
                    objectName: "_emblem"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { fill: parent; margins: 8 }
                    fillMode: Image.PreserveAspectFit
                }
            }
            PillButton { objectName: "_emblemSwitchButton"; width: 180; height: 52; text: "Change" }
        }
        VText {
            objectName: "_comment"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLightDim
            font.pixelSize: Theme.fontSmall
            text: "A club's name cannot be changed later"
        }
        Item {
            objectName: "_createPanel"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            Layout.preferredHeight: 60
            PillButton {
                objectName: "_createButton"
                anchors.fill: parent
                baseColor: Theme.positive; edgeColor: Theme.positiveDark
                Row {
                    anchors.centerIn: parent; anchors.verticalCenterOffset: -2
                    spacing: 10
                    VText { text: "Create"; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
                    Text { text: "🪙"; font.pixelSize: 22 }
                    VText { objectName: "_createCost"; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
                }
            }
        }
        PillButton {
            objectName: "_saveSettingBtn"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            text: "Save"
        }
    }
    Rectangle {
        objectName: "_hint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        z: 6
        width: 380; height: 190
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
}
