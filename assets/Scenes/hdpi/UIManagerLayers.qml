import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The screen manager's own layers over every screen: the shadow that darkens the screens behind a
// dialog, the dialogs, the reward flights over them, the top layer's container and the touch
// blocker.
Item {
    anchors.fill: parent
    Rectangle {
        objectName: "_fullscreenShadow"
        anchors.fill: parent
        color: Theme.overlay
        visible: false
    }
    Item {
        objectName: "_dialogsContainer"
        anchors.fill: parent
    }
    // Rewards fly over the screen and the dialog they come from to their counters.
    FlyingPrizes {
        objectName: "_flyingPrizes"
        anchors.fill: parent
    }
    Item {
        objectName: "_topUIContainer"
        anchors.fill: parent
    }
    Rectangle {
        objectName: "_touchBlocker"
        anchors.fill: parent
        color: "transparent"
        visible: false
        MouseArea { anchors.fill: parent }
    }
}
