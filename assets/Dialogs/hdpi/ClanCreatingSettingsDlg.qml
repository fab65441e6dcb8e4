import QtQuick
import QtQuick.Layouts
import "../../Common"

// A new club, or the own club's settings: name (new clubs only), description, privacy, emblem.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ClanCreatingSettingsDialogView"]
    panelWidth: 520
    panelHeight: column.implicitHeight + 60
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    ColumnLayout {
        id: column
        x: 24; y: 28; width: root.panelWidth - 48
        spacing: 12
        VText {
            objectName: "_titleText"
            Layout.alignment: Qt.AlignHCenter
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        ColumnLayout {
            objectName: "_namePanel"
            Layout.fillWidth: true
            spacing: 6
            VText { text: "Name"; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
            VInputField { objectName: "_nameInput"; Layout.fillWidth: true; placeholderText: "Club name" }
        }
        VText { text: "Description"; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
        VInputField { objectName: "_descriptionInput"; Layout.fillWidth: true; placeholderText: "A few words about the club" }
        RowLayout {
            Layout.fillWidth: true
            VText { text: "🔒 Closed club"; Layout.fillWidth: true }
            VToggle { objectName: "_privateToggle" }
        }
        VText { text: "Emblem"; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 16
            Rectangle {
                objectName: "_emblem"
                property var components: ["ClanEmblemElementWidget"]
                width: 96; height: 96; radius: Theme.radiusMedium
                color: Theme.panelSoft
                Text { anchors.centerIn: parent; text: "🛡️"; font.pixelSize: 48 }
                Image {
                    objectName: "_image"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { fill: parent; margins: 8 }
                    fillMode: Image.PreserveAspectFit
                }
            }
            PillButton { objectName: "_emblemSwitchButton"; width: 180; height: 52; text: "Change" }
        }
        VText {
            objectName: "_errorText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.accent
            visible: false
        }
        PillButton {
            objectName: "_button"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            Row {
                anchors.centerIn: parent; anchors.verticalCenterOffset: -2
                spacing: 10
                VText { objectName: "_buttonText"; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
                Row {
                    objectName: "_costPanel"
                    spacing: 4
                    Text { text: "🪙"; font.pixelSize: 22 }
                    VText { objectName: "_costText"; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
                }
            }
        }
    }
}
