import QtQuick
import "../../Common"

// The support form: the login to answer and the message; then a sent notice.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ContactSupportDialogView"]
    panelWidth: 480
    panelHeight: 430
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🛟"; font.pixelSize: 60 }
    }

    VText { objectName: "_title"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: ""; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VInputField { objectName: "_login"; width: parent.width - 80; placeholderText: "Email or Phone"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    VInputField { objectName: "_comments"; width: parent.width - 80; height: 120; radius: Theme.radiusMedium; placeholderText: "Describe your problem"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 206 } }
    Column { objectName: "_messageSentPanel"; visible: false; spacing: 8; width: parent.width - 80; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 206 }
        Text { text: "✅"; font.pixelSize: 56; anchors.horizontalCenter: parent.horizontalCenter }
        VText { width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim; text: "We will answer to the address you gave." }
    }
    PillButton { objectName: "_button"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 342 }
        VText { objectName: "_buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "" }
    }
}
