import QtQuick
import "../../Common"

// The spy game's rules: a category's title and text, with a button per category to browse them,
// or a next button through them before the first game.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SpyGameFaqDialogView"]
    panelWidth: 520
    panelHeight: 560
    Component.onCompleted: panel.z = 1

    component CategoryButton: Rectangle {
        id: category
        property int index: 0
        objectName: "_category" + index + "Button"
        property var components: ["Button"]
        signal clicked()
        width: 108; height: 44; radius: 22
        color: "#e8e4f7"
        // The category shown.
        Rectangle {
            objectName: "_category" + category.index + "Selected"
            width: parent.width - 24; height: 4; radius: 2
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
            color: "#6c5ce7"
        }
        VText {
            objectName: "_category" + category.index + "Text"
            anchors.centerIn: parent
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            color: Theme.textOnLight; font { pixelSize: Theme.fontSmall; bold: true } text: ""
        }
        MouseArea { anchors.fill: parent; onClicked: category.clicked() }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 } text: "🕵️"; font.pixelSize: 52 }
    Row {
        objectName: "_flowButtonsContainer"
        spacing: 8
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 92 }
        CategoryButton { index: 0 }
        CategoryButton { index: 1 }
        CategoryButton { index: 2 }
        CategoryButton { index: 3 }
    }
    VText {
        objectName: "_titleText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 156 }
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
        text: ""
    }
    VText {
        objectName: "_descriptionText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 }
        color: Theme.textOnLightDim
        text: ""
    }
    Item {
        objectName: "_nextButtonContainer"
        width: parent.width; height: 80
        anchors { bottom: parent.bottom; bottomMargin: 20 }
        PillButton { objectName: "_nextButton"; width: 240; text: "Next"; anchors.centerIn: parent }
    }
}
