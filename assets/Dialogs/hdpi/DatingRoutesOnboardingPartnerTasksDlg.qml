import QtQuick
import Qt5Compat.GraphicalEffects
import "../../Common"

// The chosen route partner's tasks: her photo and name, a row a task (a done one ticked and
// dimmed), another partner, or back to her.
AnimatedDialog {
    id: root
    property var components: ["Animator", "DatingRoutesOnboardingPartnerTasksDialogView"]
    panelWidth: 520
    panelHeight: 640
    Component.onCompleted: panel.z = 1
    Rectangle { id: avatarFrame; x: (parent.width - 120) / 2; y: -50; width: 120; height: 120; radius: 60; color: "#ffe3ef"
        Text { anchors.centerIn: parent; text: "💝"; font.pixelSize: 52 }
        // Her photo is cut round by a mask of the frame's inner circle.
        Rectangle { id: avatarRound; radius: width / 2; visible: false; anchors { fill: parent; margins: 4 } }
        Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors { fill: parent; margins: 4 }
                fillMode: Image.PreserveAspectCrop
                layer.enabled: true
                layer.effect: OpacityMask { maskSource: avatarRound } }
    }
    Column {
        id: nameColumn
        objectName: "_partnerName"
        property var components: ["NameWithAdditionInfo"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 }
        Row {
            objectName: "_nameWithIcons"
            property var components: ["NameWithIcons"]
            spacing: 4
            Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 24; height: 24; visible: false }
            Text { objectName: "_nameText"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
            Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 24; height: 24; visible: false }
            Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 24; height: 24; visible: false }
        }
    }
    VText { x: 30; y: 136; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Tasks with your partner"; color: Theme.textOnLightDim }
    Column { objectName: "_tasksContainer"; x: 30; y: 180; width: parent.width - 60; spacing: 12 }
    property Component _elementPrefab: Component {
        Rectangle {
            id: row
            property var components: ["OnboardingPartnerTaskView", "Button"]
            signal clicked()
            width: 460; height: 72; radius: Theme.radiusMedium
            color: done.visible ? "#eef7f1" : "#f6efff"
            Text { objectName: "_defaultVisualState"; x: 16; anchors.verticalCenter: parent.verticalCenter; text: "▶️"; font.pixelSize: 26 }
            Text { id: done; objectName: "_completedVisualState"; visible: false; x: 16; anchors.verticalCenter: parent.verticalCenter; text: "✅"; font.pixelSize: 26 }
            VText { objectName: "_description"; x: 62; width: parent.width - 78; anchors.verticalCenter: parent.verticalCenter; text: ""
                    opacity: done.visible ? 0.6 : 1 }
            MouseArea { anchors.fill: parent; onClicked: row.clicked() }
        }
    }
    PillButton { objectName: "_chooseAnotherButton"; width: 320; text: "Choose another partner"
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 84 } }
    Item { id: back; objectName: "_backToPartnerButton"; property var components: ["Button"]; signal clicked()
           width: backText.implicitWidth + 24; height: 40
           anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { id: backText; anchors.centerIn: parent; text: "Back to her"; color: Theme.accent; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: back.clicked() }
    }
}
