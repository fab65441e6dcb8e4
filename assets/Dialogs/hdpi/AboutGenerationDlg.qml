import QtQuick
import "../../Common"

// The server's proposals for the about-me text, newest last; the generate button shows the
// attempts used or the time until the next one.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AboutGenerationDialogView"]
    panelWidth: 520
    panelHeight: 720
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 60 }
    }
    VText { text: "Pick your text"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 } font { pixelSize: Theme.fontTitle; bold: true } }
    Flickable {
        id: list
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 130; bottom: parent.bottom; bottomMargin: 170; leftMargin: 28; rightMargin: 28 }
        contentHeight: results.height
        clip: true
        Column { id: results; objectName: "_scrollContent"; width: parent.width; spacing: 12 }
    }
    Rectangle {
        objectName: "_sendingPanel"
        anchors.fill: list
        radius: Theme.radiusMedium
        color: "#ccffffff"
        Column { anchors.centerIn: parent; spacing: 10
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "✍️"; font.pixelSize: 44 }
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Writing…"; color: Theme.textOnLightDim; wrapMode: Text.NoWrap }
        }
    }
    // Wide enough for the countdown next to its label.
    PillButton { objectName: "_generateButton"; width: Math.min(parent.width - 60, Math.max(340, generateRow.implicitWidth + 48))
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 86 }
        Row { id: generateRow; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; spacing: 6
            VText { objectName: "_generateButtonText"; text: ""; color: "white"; font.bold: true; wrapMode: Text.NoWrap; anchors.verticalCenter: parent.verticalCenter }
            Item {
                objectName: "_timer"
                property var components: ["TimerEx"]
                width: timerText.implicitWidth; height: 30
                anchors.verticalCenter: parent.verticalCenter
                Text { id: timerText; objectName: "_text"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
    }
    Item { id: back; objectName: "_backButton"; property var components: ["Button"]; signal clicked(); width: backText.implicitWidth + 24; height: 40; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        opacity: enabled ? 1 : 0.5
        VText { id: backText; anchors.centerIn: parent; text: "Back"; color: Theme.accent; font.bold: true; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: back.clicked() }
    }

    property Component _resultElementPrefab: Component {
        Rectangle {
            property var components: ["AboutResultElement"]
            width: 464
            height: body.y + body.height + 64
            radius: Theme.radiusMedium
            color: Theme.panelSoft
            Item {
                objectName: "_layoutElement"
                property var components: ["LayoutElement"]
                width: parent.width; height: 0
            }
            VText { id: body; objectName: "_text"; x: 18; y: 14; width: parent.width - 36; text: ""; color: Theme.textOnLight; maximumLineCount: 6; elide: Text.ElideRight }
            Item { id: expand; objectName: "_expandButton"; property var components: ["Button"]; signal clicked(); width: expandText.implicitWidth + 16; height: 34; anchors { left: parent.left; leftMargin: 10; bottom: parent.bottom; bottomMargin: 12 }
                VText { id: expandText; objectName: "_expandButtonText"; anchors.centerIn: parent; text: ""; color: Theme.surfaceRaised; font { pixelSize: Theme.fontSmall; bold: true } wrapMode: Text.NoWrap }
                MouseArea { anchors.fill: parent; onClicked: expand.clicked() }
            }
            PillButton { objectName: "_applyButton"; text: "Use it"; width: 150; height: 44; anchors { right: parent.right; rightMargin: 14; bottom: parent.bottom; bottomMargin: 10 } }
        }
    }
}
