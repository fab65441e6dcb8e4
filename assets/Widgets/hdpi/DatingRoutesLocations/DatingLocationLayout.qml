import QtQuick
import "../../../Common"

// A location of the dating routes: its backdrop, its three character places and the animated
// parts its intro scenes play ("_anim_" and the animation's type). The backdrop is drawn (two
// colours and the location's emblems) in place of the location's art.
Item {
    id: layout
    property color skyTop: "#4a2a6e"
    property color skyBottom: "#7a3a7a"
    property string emblem: "🌙"
    property string floorEmblems: "✨"
    width: parent ? parent.width : 1080
    height: 340

    Rectangle {
        anchors { fill: parent; topMargin: -40; bottomMargin: -20 }
        radius: 32
        gradient: Gradient {
            GradientStop { position: 0; color: layout.skyTop }
            GradientStop { position: 1; color: layout.skyBottom }
        }
        opacity: 0.85
    }
    Text { anchors { left: parent.left; top: parent.top; leftMargin: 24; topMargin: -30 } text: layout.emblem; font.pixelSize: 64; opacity: 0.8 }
    Text { anchors { right: parent.right; bottom: parent.bottom; rightMargin: 24; bottomMargin: -16 } text: layout.floorEmblems; font.pixelSize: 44; opacity: 0.7 }

    // A character: her figure, her name, her line over her head and her button to the dialogs.
    component GirlSlot: Item {
        id: slot
        property int index
        objectName: "_girl" + index
        width: (layout.width - 4 * Theme.spacing) / 3; height: 320
        Rectangle { anchors.fill: parent; radius: 24; color: "#33ffffff" }
        Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 } text: "💃"; font.pixelSize: 120 }
        VText {
            objectName: "_girlName" + slot.index
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
            width: parent.width - 20; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; wrapMode: Text.NoWrap
            color: "white"; font { pixelSize: Theme.fontTitle; bold: true }
        }
        Rectangle {
            objectName: "_girlLine" + slot.index
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 8 }
            width: parent.width + 20; height: girlLineColumn.height + 20; radius: 18; color: "white"; z: 3
            Column {
                id: girlLineColumn
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
                spacing: 4
                VText { objectName: "_nameText"; color: "#c2457a"; wrapMode: Text.NoWrap; font { pixelSize: Theme.fontSmall; bold: true } }
                VText { objectName: "_text"; width: parent.width; color: Theme.textOnLight; font.pixelSize: Theme.fontSmall }
                Column { objectName: "_answersContent"; width: parent.width; spacing: 6 }
            }
        }
        Rectangle {
            id: girlButton
            objectName: "_girlButton" + slot.index
            property var components: ["Button"]
            signal clicked()
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            width: parent.width - 40; height: 52; radius: 18; color: "#ff5a8a"
            MouseArea { anchors.fill: parent; onClicked: girlButton.clicked() }
            VText { anchors.centerIn: parent; text: "Dialogues"; color: "white"; wrapMode: Text.NoWrap; font.bold: true }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacing
        GirlSlot { index: 0 }
        GirlSlot { index: 1 }
        GirlSlot { index: 2 }
    }

    // The intro scenes' animations: shown while they play.
    Text {
        objectName: "_anim_BottleSpin"; visible: false; anchors.centerIn: parent; text: "🍾"; font.pixelSize: 140
        RotationAnimation on rotation { running: true; loops: Animation.Infinite; from: 0; to: 360; duration: 900 }
    }
    Text {
        objectName: "_anim_MiraBowVorl"; visible: false; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -20 }
        text: "🎀💋"; font.pixelSize: 110
    }
}
