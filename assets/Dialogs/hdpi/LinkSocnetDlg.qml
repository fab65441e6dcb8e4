import QtQuick
import "../../Common"

// Link a social network to the device account.
AnimatedDialog {
    id: root
    property var components: ["Animator", "LinkSocnetDialogView"]
    panelWidth: 480
    panelHeight: 592
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🔗"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Save your progress"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Sign in with a social network to keep your account on every device."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    PillButton { objectName: "_vkBtn"; width: 320; baseColor: "#4a76a8"; edgeColor: "#35577f"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "VK" }
    }
    PillButton { objectName: "_okBtn"; width: 320; baseColor: "#ee8208"; edgeColor: "#b86305"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 292 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "OK" }
    }
    PillButton { objectName: "_ggBtn"; width: 320; baseColor: "#4285f4"; edgeColor: "#2f63b8"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 364 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Google" }
    }
    PillButton { objectName: "_aiButton"; width: 320; baseColor: "#1e1333"; edgeColor: "#000000"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 436 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Apple" }
    }
    Item { id: link7; objectName: "_termsButton"; property var components: ["Button"]; signal clicked(); width: linkText7.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 508 }
        VText { id: linkText7; anchors.centerIn: parent; text: "Terms of use"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link7.clicked() }
    }
    Item { id: link8; objectName: "_policyButton"; property var components: ["Button"]; signal clicked(); width: linkText8.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 542 }
        VText { id: linkText8; anchors.centerIn: parent; text: "Privacy policy"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link8.clicked() }
    }
}
