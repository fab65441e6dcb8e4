import QtQuick
import "../../Common"

// The code every confirmation asks for, with its resend countdown.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ValidateCodeDialogView"]
    panelWidth: 480
    panelHeight: 548
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🔢"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { objectName: "_title"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: ""; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_description"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    Row { objectName: "_inputsPanel"; spacing: 12; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
        VInputField { objectName: "_cell0"; width: 56; height: 64; radius: 14; maximumLength: 1 }
        VInputField { objectName: "_cell1"; width: 56; height: 64; radius: 14; maximumLength: 1 }
        VInputField { objectName: "_cell2"; width: 56; height: 64; radius: 14; maximumLength: 1 }
        VInputField { objectName: "_cell3"; width: 56; height: 64; radius: 14; maximumLength: 1 }
    }
    VText { objectName: "_errorText"; visible: false; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 280 } }
    VText { objectName: "_validateCodePanel"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 310 } }
    Item { id: link6; objectName: "_sendCodeButton"; property var components: ["Button"]; signal clicked(); width: linkText6.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 340 }
        VText { id: linkText6; anchors.centerIn: parent; text: "Send a new code"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link6.clicked() }
    }
    PillButton { objectName: "_button"; width: 320; baseColor: Theme.surface; edgeColor: Theme.surfaceDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 380 }
        VText { objectName: "_buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "" }
    }
    Item { id: link8; objectName: "_confirmLaterButton"; property var components: ["Button"]; signal clicked(); width: linkText8.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 458 }
        VText { id: linkText8; anchors.centerIn: parent; text: "Confirm later"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link8.clicked() }
    }
    Item { id: link9; objectName: "_isFatalButton"; visible: false; property var components: ["Button"]; signal clicked(); width: linkText9.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 498 }
        VText { id: linkText9; anchors.centerIn: parent; text: "Close"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link9.clicked() }
    }
}
