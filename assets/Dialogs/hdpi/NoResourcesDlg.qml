import QtQuick
import "../../Common"

// A content download keeps failing: retry.
AnimatedDialog {
    id: root
    property var components: ["Animator", "NoResourcesDialogView"]
    panelWidth: 480
    panelHeight: 288
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "📦"; font.pixelSize: 60 }
    }

    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Download failed"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "The game's pictures could not be downloaded."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    PillButton { objectName: "_retryButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Retry" }
    }
}
