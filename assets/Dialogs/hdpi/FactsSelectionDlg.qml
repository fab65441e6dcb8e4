import QtQuick
import "../../Common"

// The questions no slot holds yet, each with an example answer; the reward of a first save, and
// a way on without choosing.
AnimatedDialog {
    id: root
    property var components: ["Animator", "FactsSelectionDialogView"]
    panelWidth: 520
    panelHeight: 700
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "❓"; font.pixelSize: 60 }
    }
    VText { text: "Pick a question"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 } font { pixelSize: Theme.fontTitle; bold: true } }
    Rectangle {
        objectName: "_rewardContainer"
        width: rewardText.implicitWidth + 36; height: 40; radius: 20
        color: "#fff3cf"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 124 }
        VText { id: rewardText; objectName: "_rewardText"; anchors.centerIn: parent; text: ""; color: Theme.textOnLight; font { pixelSize: Theme.fontSmall; bold: true } wrapMode: Text.NoWrap }
    }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 180; bottom: parent.bottom; bottomMargin: 100; leftMargin: 28; rightMargin: 28 }
        contentHeight: items.height
        clip: true
        Column { id: items; objectName: "_factsContainer"; width: parent.width; spacing: 10 }
    }
    Item { id: skip; objectName: "_skipButton"; property var components: ["Button"]; signal clicked(); width: skipText.implicitWidth + 24; height: 40; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 }
        VText { id: skipText; objectName: "_skipButtonText"; anchors.centerIn: parent; text: ""; color: Theme.accent; font.bold: true; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: skip.clicked() }
    }

    property Component _factItemPrefab: Component {
        Rectangle {
            property var components: ["Button", "FactItemView"]
            signal clicked()
            width: 464; height: 86
            radius: Theme.radiusMedium
            color: press.pressed ? "#e6dcf5" : Theme.panelSoft
            VText { objectName: "_text"; x: 18; y: 12; width: parent.width - 60; text: ""; color: Theme.textOnLight; font.bold: true; elide: Text.ElideRight; wrapMode: Text.NoWrap }
            VText { objectName: "_exampleText"; x: 18; y: 46; width: parent.width - 60; text: ""; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight; wrapMode: Text.NoWrap }
            Text { anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter } text: "›"; color: Theme.surfaceRaised; font { pixelSize: 34; bold: true } }
            MouseArea { id: press; anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}
