import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Leagues"

// An event of a reward track has ended: its header, the words, the prizes (products, effects and
// a pet box) and the button that lets them fly to their counters.
AnimatedDialog {
    property var components: ["Animator", "RewardTrackRewardsDialogView"]
    // Each event kind's header picture, "kind=sprite" parted by ';'.
    property string headerSprites: "1=emoji:🌊;2=emoji:🚀;3=emoji:🧩;4=emoji:🧩"
    panelWidth: 520
    panelHeight: 620
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 140; height: 140; radius: 70
        color: "#e3f2fd"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Image { objectName: "_headerImage"; property var components: ["Image"]; anchors { fill: parent; margins: 22 }
                fillMode: Image.PreserveAspectFit }
    }
    VText {
        objectName: "_titleText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
        spacing: 14
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            Item {
                objectName: "_prizesProductPanel"
                property var components: ["PrizesPanel"]
                width: productRow.width; height: 56
                Row { id: productRow; objectName: "_productContent"; spacing: 10 }
                property Component _productPrefab: Component {
                    Item {
                        property var components: ["ProductViewAdditionalImage"]
                        width: 110; height: 56
                        Rectangle { anchors.fill: parent; radius: 28; color: Theme.accent }
                        Text { anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } text: "🎁"; font.pixelSize: 26 }
                        Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]
                                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                                width: 32; height: 32; fillMode: Image.PreserveAspectFit }
                        Text { objectName: "_countText"; anchors { left: parent.left; leftMargin: 48; verticalCenter: parent.verticalCenter }
                               color: "white"; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                    }
                }
            }
            Item {
                objectName: "_petBoxProductView"
                property var components: ["PetBoxProductView"]
                width: 72; height: 72
                Text { anchors.centerIn: parent; text: "🐾"; font.pixelSize: 44 }
                Image { objectName: "_petBoxImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent
                        fillMode: Image.PreserveAspectFit }
                Text { objectName: "_amountText"; anchors { right: parent.right; bottom: parent.bottom }
                       color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
        Row {
            objectName: "_effectsPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            property Component _effectPrefab: Component { LeagueRewardEffect {} }
        }
    }
    PillButton {
        objectName: "_getRewardButton"
        width: 300; height: 60
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        text: "Get reward"
    }
}
