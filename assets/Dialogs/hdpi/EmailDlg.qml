import QtQuick
import "../../Common"

// Bind or change the account's e-mail, optionally for a coin reward.
AnimatedDialog {
    id: root
    property var components: ["Animator", "EmailDialogView"]
    panelWidth: 480
    panelHeight: 514
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "📧"; font.pixelSize: 60 }
    }

    VText { objectName: "_titleText"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: ""; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_descriptionText"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    Rectangle { objectName: "_rewardPanel"; width: 300; height: 60; radius: Theme.radiusMedium; color: Theme.panelSoft; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 216 }
        Row { anchors.centerIn: parent; spacing: 8
            VText { objectName: "_rewardText"; color: Theme.textOnLightDim; wrapMode: Text.NoWrap; font.pixelSize: Theme.fontSmall; anchors.verticalCenter: parent.verticalCenter }
            Text { text: "🪙"; font.pixelSize: 28; anchors.verticalCenter: parent.verticalCenter }
            VText { objectName: "_coinsAmountText"; font.bold: true; wrapMode: Text.NoWrap; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    VInputField { objectName: "_input"; width: parent.width - 80; placeholderText: "Email"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 290 } }
    Rectangle { objectName: "_lineImage"; width: parent.width - 120; height: 2; color: Theme.panelSoft; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 348 } }
    VText { objectName: "_validateText"; visible: false; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 356 } }
    PillButton { objectName: "_bindButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 386 }
        VText { objectName: "_bindButtonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "" }
    }
    Item { id: link7; objectName: "_declineButton"; property var components: ["Button"]; signal clicked(); width: linkText7.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 464 }
        VText { id: linkText7; objectName: "_declineButtonText"; anchors.centerIn: parent; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link7.clicked() }
    }
}
