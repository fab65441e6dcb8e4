import QtQuick
import "../../../Common"

// The league's benefits: each one's icon over the cup of the league that gives it.
Rectangle {
    property var components: ["LeagueBenefitsPanel"]
    width: 510; height: 104
    radius: Theme.radiusMedium
    color: "#33000000"
    Row {
        anchors.centerIn: parent
        spacing: 14
        Repeater {
            model: 4
            Item {
                objectName: "_benefitItem" + index
                property var components: ["Button", "LeagueBenefitItem"]
                signal clicked()
                width: 96; height: 92
                Rectangle {
                    objectName: "_activePanel"
                    anchors.fill: parent; radius: Theme.radiusSmall
                    color: "#33ffd64d"; border { color: Theme.gold; width: 2 }
                    visible: false
                }
                Item {
                    objectName: "_hintRect"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                    width: 56; height: 56
                    Image { objectName: "_benefitIcon"; property var components: ["Image"]; anchors.fill: parent }
                }
                Item {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                    width: 34; height: 34
                    Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 22 }
                    Image { objectName: "_cupImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent
                            fillMode: Image.PreserveAspectFit }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
}
