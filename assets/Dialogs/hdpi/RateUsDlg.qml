import QtQuick
import "../../Common"

// Five stars: a high rating goes to the store, a low one to a written review.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RateUsDialogView"]
    panelWidth: 480
    panelHeight: 444
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💜"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { objectName: "_title"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: ""; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "How do you like the game?"; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    Row { spacing: 10; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
        Rectangle { objectName: "_star1"; property var components: ["Button"]; signal clicked(); width: 64; height: 64; radius: 32; color: "#fff4cc"
            Text { anchors.centerIn: parent; text: "⭐"; font.pixelSize: 40 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
        Rectangle { objectName: "_star2"; property var components: ["Button"]; signal clicked(); width: 64; height: 64; radius: 32; color: "#fff4cc"
            Text { anchors.centerIn: parent; text: "⭐"; font.pixelSize: 40 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
        Rectangle { objectName: "_star3"; property var components: ["Button"]; signal clicked(); width: 64; height: 64; radius: 32; color: "#fff4cc"
            Text { anchors.centerIn: parent; text: "⭐"; font.pixelSize: 40 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
        Rectangle { objectName: "_star4"; property var components: ["Button"]; signal clicked(); width: 64; height: 64; radius: 32; color: "#fff4cc"
            Text { anchors.centerIn: parent; text: "⭐"; font.pixelSize: 40 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
        Rectangle { objectName: "_star5"; property var components: ["Button"]; signal clicked(); width: 64; height: 64; radius: 32; color: "#fff4cc"
            Text { anchors.centerIn: parent; text: "⭐"; font.pixelSize: 40 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
    }
    Column { objectName: "_stateB"; property var components: ["Animator"]; visible: false; spacing: 8; width: parent.width; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 274 }
        PillButton { objectName: "_giveReviewButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors.horizontalCenter: parent.horizontalCenter
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Tell us more" } }
    }
    Row { spacing: 16; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 354 }
        PillButton { objectName: "_laterButton"; width: 180; baseColor: Theme.surface; edgeColor: Theme.surfaceDim
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Later" }
        }
        PillButton { objectName: "_dontShowAgainButton"; width: 180; baseColor: Theme.surface; edgeColor: Theme.surfaceDim
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Never" }
        }
    }
}
