import QtQuick
import "../../Common"

// The partners the server suggests for the onboarding's tasks: one tapped, then chosen. While the
// list loads a spinner shows; a list that failed or did not come says so with a way to ask again.
AnimatedDialog {
    property var components: ["Animator", "DatingRoutesOnboardingChoosePartnerDialogView"]
    panelWidth: 520
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    property Component _partnerPrefab: Component {
        Item {
            id: partnerRow
            property var components: ["Button", "OnboardingChoosePartnerRow"]
            signal clicked()
            width: 130; height: 170
            Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.panelSoft }
            Rectangle { objectName: "_selected"; visible: false; anchors.fill: parent; radius: Theme.radiusMedium; color: "#ffe6ee"; border { color: Theme.accent; width: 3 } }
            Rectangle {
                id: photo
                width: 96; height: 96; radius: 48; color: "#ffd6e4"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
                Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 40 }
                Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
            }
            VText { objectName: "_name"; textFormat: Text.PlainText; width: parent.width - 12; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; wrapMode: Text.NoWrap
                    anchors { horizontalCenter: parent.horizontalCenter; top: photo.bottom; topMargin: 10 } font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: partnerRow.clicked() }
        }
    }
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💞"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Choose a partner"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_description"; visible: false; textFormat: Text.PlainText; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 124 } }
    Row {
        objectName: "_partnersWidget"
        spacing: 12
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
    }
    Item {
        objectName: "_loading"
        visible: false
        width: 80; height: 80
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 230 }
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
    VText { objectName: "_errorText"; visible: false; textFormat: Text.PlainText; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter
            color: Theme.accent; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 } }
    PillButton { objectName: "_retryButton"; visible: false; width: 240; text: "Try again"
                 anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 280 } }
    PillButton { objectName: "_button"; width: 320; text: "Choose"; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 } }
}
