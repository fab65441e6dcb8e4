import QtQuick
import "../../Common"

// The backend cannot be reached: retry, or send the log report with an e-mail.
AnimatedDialog {
    id: root
    property var components: ["Animator", "BackendConnectionErrorDialogView"]
    panelWidth: 480
    panelHeight: 432
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "📡"; font.pixelSize: 60 }
    }

    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Connection problem"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "We cannot reach the game server. Check your connection and try again."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    VText { objectName: "_description"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 } }
    Item { objectName: "_emailContainer"; width: parent.width - 80; height: 56; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 234 }
        VInputField { objectName: "_fieldEmail"; anchors.fill: parent; placeholderText: "Your e-mail for the answer" }
    }
    PillButton { objectName: "_retryButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 304 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Retry" }
    }
    Item { id: link5; objectName: "_sendReportButton"; property var components: ["Button"]; signal clicked(); width: linkText5.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 382 }
        VText { id: linkText5; anchors.centerIn: parent; text: "Send a report"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link5.clicked() }
    }
}
