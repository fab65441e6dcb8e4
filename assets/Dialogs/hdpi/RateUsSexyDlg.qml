import QtQuick
import "../../Common"

// Stars under a configured picture.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RateUsSexyDialogView"]
    panelWidth: 480
    panelHeight: 414
    Component.onCompleted: panel.z = 1

    Item { width: parent.width - 60; height: 180; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
        Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: "#ffe4ec" }
        Text { anchors.centerIn: parent; text: "😍"; font.pixelSize: 90 }
        VImage { objectName: "_girlImage"; property var components: ["Image"]; anchors.fill: parent }
    }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Rate the game"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 224 } font { pixelSize: Theme.fontTitle; bold: true } }
    VImage { objectName: "_rateImage"; property var components: ["Image"]; width: parent.width - 80; height: 100; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 280 } }
    Row { spacing: 10; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 280 }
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
    Item { id: link3; objectName: "_dontShowAgainButton"; property var components: ["Button"]; signal clicked(); width: linkText3.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 364 }
        VText { id: linkText3; anchors.centerIn: parent; text: "Don't ask again"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link3.clicked() }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
