import QtQuick
import "../../Common"

// Like or dislike: a like goes to the store, a dislike to a written review.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RateUsDialogWomanView"]
    panelWidth: 480
    panelHeight: 320
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💖"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Do you like us?"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Tell us what you think of the game."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    Row { spacing: 16; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
        PillButton { objectName: "_dislikeButton"; width: 160; baseColor: Theme.accent; edgeColor: Theme.accentDark
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "👎" }
        }
        PillButton { objectName: "_likeButton"; width: 160; baseColor: Theme.positive; edgeColor: Theme.positiveDark
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "👍" }
        }
    }
    Item { id: link4; objectName: "_dontShowAgainButton"; property var components: ["Button"]; signal clicked(); width: linkText4.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 270 }
        VText { id: linkText4; anchors.centerIn: parent; text: "Don't ask again"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link4.clicked() }
    }
}
