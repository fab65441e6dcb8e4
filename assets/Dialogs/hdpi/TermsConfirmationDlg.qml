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
    Item { id: link2; objectName: "_termsButton"; property var components: ["Button"]; signal clicked(); width: linkText2.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        VText { id: linkText2; anchors.centerIn: parent; text: "Terms of use"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link2.clicked() }
    }
    Item { id: link3; objectName: "_policyButton"; property var components: ["Button"]; signal clicked(); width: linkText3.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 260 }
        VText { id: linkText3; anchors.centerIn: parent; text: "Privacy policy"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link3.clicked() }
    }
    PillButton { objectName: "_acceptButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 312 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Accept" }
    }
}
