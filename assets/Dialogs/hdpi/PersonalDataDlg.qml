import QtQuick
import QtQuick.Controls
import "../../Common"

// A new player's name, age and photo; on the device account also the sign-up with a network.
AnimatedDialog {
    id: root
    property var components: ["Animator", "PersonalDataDialogView"]
    panelWidth: 490
    panelHeight: 740
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeBtn"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        objectName: "_dialogTitle"
        width: parent.width - 80; horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_dialogDescription"
        width: parent.width - 60; horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 }
        color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall
        text: "Tell the others about yourself"
    }
    Item {
        width: 150; height: 150
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 116 }
        Rectangle { objectName: "_avatarBorder"; anchors.fill: parent; radius: Theme.radiusLarge; color: "#ffe4ec"; border.color: Theme.accent; border.width: 3 }
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 80 }
        VImage { objectName: "_avatar"; property var components: ["Image"]; anchors { fill: parent; margins: 6 } }
        VImage {
            objectName: "_changeLabel"; property var components: ["Image"]
            width: parent.width; height: 40; fillHorizontal: true; fillAmount: 0.25
            anchors.bottom: parent.bottom
            Rectangle { anchors.fill: parent; radius: 12; color: "#99000000" }
            VText { objectName: "_changeLabelTxt"; anchors.centerIn: parent; color: "white"; font.pixelSize: Theme.fontSmall; text: "Change"; wrapMode: Text.NoWrap }
        }
        Text { objectName: "_loadingSpinner"; visible: false; anchors.centerIn: parent; text: "⏳"; font.pixelSize: 40 }
        MouseArea { objectName: "_photoButton"; anchors.fill: parent }
    }
    VText { objectName: "_nameTitle"; text: "Name"; color: "#bdbdbd"; font.pixelSize: Theme.fontSmall; anchors { left: parent.left; leftMargin: 50; top: parent.top; topMargin: 284 } }
    VInputField { objectName: "_nameInputField"; width: parent.width - 90; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 312 } }
    Rectangle { objectName: "_nameUnderline"; width: parent.width - 110; height: 1; color: "#bdbdbd"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 370 } }
    VText { objectName: "_ageTitle"; text: "Age"; color: "#bdbdbd"; font.pixelSize: Theme.fontSmall; anchors { left: parent.left; leftMargin: 50; top: parent.top; topMargin: 386 } }
    ComboBox { objectName: "_dropdownAge"; width: parent.width - 90; height: 52; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 414 } }
    PillButton {
        objectName: "_startBtn"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 486 }
        VText { objectName: "_startBtnText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
    }
    Column {
        objectName: "_authPanel"
        spacing: 10
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 566 }
        VText { text: "or sign up with"; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall; anchors.horizontalCenter: parent.horizontalCenter; wrapMode: Text.NoWrap }
        Row {
            spacing: 12
            anchors.horizontalCenter: parent.horizontalCenter
            IconPill { objectName: "_ggBtn"; property var components: ["Button"]; signal clicked(); color: "#4285f4"; icon: "G"; text: "Google"; MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
            IconPill { objectName: "_vkBtn"; property var components: ["Button"]; signal clicked(); color: "#4a76a8"; icon: "V"; text: "VK"; MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
            IconPill { objectName: "_okBtn"; property var components: ["Button"]; signal clicked(); color: "#ee8208"; icon: "O"; text: "OK"; MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
            IconPill { objectName: "_aiButton"; property var components: ["Button"]; signal clicked(); color: "#1e1333"; icon: ""; text: "Apple"; MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
        }
    }
    Row {
        spacing: 24
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        Item { objectName: "_termsButton"; property var components: ["Button"]; signal clicked(); width: t1.implicitWidth; height: 30
            VText { id: t1; text: "Terms of use"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap; anchors.centerIn: parent }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
        Item { objectName: "_policyButton"; property var components: ["Button"]; signal clicked(); width: t2.implicitWidth; height: 30
            VText { id: t2; text: "Privacy policy"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap; anchors.centerIn: parent }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
    }
}
