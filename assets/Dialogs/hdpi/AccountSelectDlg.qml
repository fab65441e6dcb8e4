import QtQuick
import "../../Common"

// The accounts known for this device; pick one and log in with it.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AccountSelectDialogView"]
    panelWidth: 470
    panelHeight: 760
    Component.onCompleted: panel.z = 1
    MouseArea { objectName: "_backButton"; parent: root; anchors.fill: parent }

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "👥"; font.pixelSize: 60 }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Choose an account"
    }
    VText {
        objectName: "_noAccountsError"
        visible: false
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
        color: Theme.textOnLightDim
        text: "😔\nNo accounts were found for this device"
    }
    Item {
        objectName: "_scrollView"
        width: 410
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140; bottom: parent.bottom; bottomMargin: 110 }
        clip: true
        Column {
            objectName: "_content"
            property var components: ["LayoutElement"]
            width: parent.width
            spacing: 16
            Item { objectName: "_layout"; property var components: ["LayoutElement"]; width: 1; height: 0 }
        }
    }
    Item {
        objectName: "_scrollBottomSpacer"
        width: 1; height: 16
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 94 }
    }
    PillButton {
        objectName: "_authButton"
        width: 300
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Log in" }
    }
}
