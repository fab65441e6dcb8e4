import QtQuick
import "../../Common"

// Accept the terms of use and the privacy policy.
AnimatedDialog {
    id: root
    property var components: ["Animator", "TermsConfirmationDialogView"]
    panelWidth: 480
    panelHeight: 400
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "📜"; font.pixelSize: 60 }
    }

    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Welcome!"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Please read and accept our terms of use and privacy policy."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    VText { text: "Terms of use"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        MouseArea { objectName: "_termsButton"; anchors.fill: parent; anchors.margins: -8 }
    }
    VText { text: "Privacy policy"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 260 }
        MouseArea { objectName: "_policyButton"; anchors.fill: parent; anchors.margins: -8 }
    }
    PillButton { objectName: "_acceptButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 312 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Accept" }
    }
}
