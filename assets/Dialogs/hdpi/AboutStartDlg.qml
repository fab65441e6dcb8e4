import QtQuick
import "../../Common"

// The about-me editor: the text, a refusal when the moderator sent it back, send, a way to let
// the server write it, and a way out.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AboutStartDialogView"]
    panelWidth: 520
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "✍️"; font.pixelSize: 60 }
    }
    VText { text: "About me"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_descriptionText"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 132 } }
    VInputField { objectName: "_inputField"; width: parent.width - 70; height: 120; radius: Theme.radiusMedium; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 } }
    Item { objectName: "_errorTextContainer"; visible: false; width: parent.width - 60; height: 36; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 326 }
        Rectangle { objectName: "_errorBg"; anchors.fill: parent; radius: Theme.radiusSmall; color: "#ffe8ee" }
        Row { anchors.centerIn: parent; spacing: 6; width: Math.min(implicitWidth, parent.width - 12)
            VText { objectName: "_errorIcon"; text: ""; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap; anchors.verticalCenter: parent.verticalCenter }
            VText { objectName: "_errorText"; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight; wrapMode: Text.NoWrap; width: Math.min(implicitWidth, 400); anchors.verticalCenter: parent.verticalCenter }
        }
    }
    PillButton { objectName: "_sendButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 372 }
        VText { objectName: "_sendButtonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "" }
    }
    // Wide enough for the countdown next to its label.
    PillButton { objectName: "_generateButton"; width: Math.min(parent.width - 60, Math.max(320, generateRow.implicitWidth + 48))
                 anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 440 }
        Row { id: generateRow; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; spacing: 8
            Text { text: "✨"; font.pixelSize: 24; anchors.verticalCenter: parent.verticalCenter }
            VText { objectName: "_generateButtonText"; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: ""; anchors.verticalCenter: parent.verticalCenter }
            Item {
                objectName: "_timer"
                property var components: ["TimerEx"]
                visible: false
                width: timerText.implicitWidth; height: 30
                anchors.verticalCenter: parent.verticalCenter
                Text { id: timerText; objectName: "_text"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
    }
    Item { objectName: "_animationSourceRt"; width: 1; height: 1; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 400 } }
    Item { id: cancel; objectName: "_cancelButton"; property var components: ["Button"]; signal clicked(); width: cancelText.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 510 }
        VText { id: cancelText; objectName: "_cancelButtonText"; anchors.centerIn: parent; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: cancel.clicked() }
    }
}
