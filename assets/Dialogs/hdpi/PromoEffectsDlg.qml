import QtQuick
import "../../Common"

// The room effects the leagues give: three cards, each with its league's cup and name.
AnimatedDialog {
    property var components: ["Animator", "PromoEffectsDialogView"]
    panelWidth: 540
    panelHeight: 480
    property Component _promoEffectPrefab: Component {
        Rectangle {
            property var components: ["PromoEffectView"]
            width: 156; height: 262; radius: Theme.radiusMedium
            color: "#fff4f8"
            border { width: 2; color: "#f3c6d8" }
            Image { objectName: "_rarityImage"; property var components: ["Image"]; visible: false; anchors { fill: parent; margins: 3 } }
            VText { objectName: "_effectTypeHeaderText"; width: parent.width - 16; horizontalAlignment: Text.AlignHCenter
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                    wrapMode: Text.WordWrap; color: Theme.textOnLight; font { pixelSize: 18; bold: true } }
            Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 52 } text: "✨"; font.pixelSize: 64 }
            Image { objectName: "_effectIconImage"; property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 44 } width: 96; height: 96
                    fillMode: Image.PreserveAspectFit }
            Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 } text: "🏆"; font.pixelSize: 40 }
            Image { objectName: "_leagueIconImage"; property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 152 } width: 60; height: 60
                    fillMode: Image.PreserveAspectFit }
            VText { objectName: "_leagueText"; width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
                    color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
            PillButton { objectName: "_previewButton"; text: "👁"; implicitWidth: 60; implicitHeight: 40
                         anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 } }
        }
    }
    VText {
        id: title
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        text: "Room effects"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Row {
        objectName: "_effectsParent"
        spacing: 10
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 24 }
    }
    PillButton {
        objectName: "_howToGetButton"
        width: 300; height: 60
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        text: "How to get?"
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
