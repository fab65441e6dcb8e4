import QtQuick
import "../../../Common"

// The expandable grid of league cups: a title, the arrow that opens it, one row closed and every
// row open. Set objectName where it is placed.
Column {
    property var components: ["LeagueCupsWidget"]
    width: parent ? parent.width : 480
    spacing: 8
    Item {
        width: parent.width; height: 34
        VText { objectName: "_titleText"; text: ""; color: Theme.textOnDarkDim; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap; anchors.verticalCenter: parent.verticalCenter }
        Rectangle {
            objectName: "_expandButton"
            property var components: ["Button"]
            signal clicked()
            width: 34; height: 34; radius: 17; color: Theme.surfaceRaised
            anchors.right: parent.right
            Text { objectName: "_expandButtonTransform"; anchors.centerIn: parent; text: "⌄"; color: "white"; font { pixelSize: 22; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    Item {
        objectName: "_gridLayoutElement"
        property var components: ["LayoutElement"]
        width: parent.width
        height: implicitHeight
        implicitHeight: 112
        clip: true
        Grid {
            objectName: "_cupsGroup"
            width: parent.width
            columns: 1
            spacing: 0
            leftPadding: 0
            rightPadding: 0
            bottomPadding: 4
        }
    }
    property Component _leagueCupViewPrefab: Component {
        Item {
            property var components: ["LeagueCupView"]
            width: 104; height: 108
            Rectangle {
                anchors { fill: parent; margins: 4 }
                radius: Theme.radiusSmall
                color: Theme.surfaceDim
                Text { objectName: "_emptyCup"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 } text: "🏆"; opacity: 0.3; font.pixelSize: 34 }
                Image { objectName: "_cupImage"; property var components: ["RawPicture", "RemoteRawImage"]
                        width: 44; height: 44; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 } }
                Rectangle { objectName: "_counterContainer"; width: 34; height: 22; radius: 11; color: Theme.gold
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 48 }
                            Text { objectName: "_countText"; anchors.centerIn: parent; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 14; bold: true } } }
                Text { objectName: "_nameText"; color: Theme.textOnDarkDim; width: parent.width - 8; elide: Text.ElideRight
                       horizontalAlignment: Text.AlignHCenter
                       anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                       font { family: Theme.fontFamily; pixelSize: 13 } }
            }
        }
    }
}
