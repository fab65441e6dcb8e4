import QtQuick
import "../../Common"

// A medal's stages, one page each (the medal of that stage, grey while not reached, its name,
// what it asks and, for an achievement medal, its goal), the stage buttons and arrows that turn
// the pages, and the way to wear the medal or take it off.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "AchievementMedalProgressDialogView"]
    panelWidth: 520
    panelHeight: 640
    Component.onCompleted: panel.z = 1

    component StageButton: Item {
        property var components: ["AchievementStageButtonView", "Button"]
        signal clicked()
        width: 40; height: 40
        Rectangle { objectName: "_glow"; anchors.centerIn: parent; width: 40; height: 40; radius: 20; color: "#66ffc107" }
        Rectangle { anchors.centerIn: parent; width: 22; height: 22; radius: 11; color: Theme.accent }
    }

    VText {
        objectName: "_titleText"
        width: parent.width - 100
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Item {
        objectName: "_contentConfigurator"
        property var components: ["MedalProgressDialogContentConfigurator"]
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 80 }
        height: 420
        property Component _stageElementPrefab: Component {
            Item {
                property var components: ["AchievementStageElement"]
                width: 420; height: 340
                Item {
                    width: 150; height: 150
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                    Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 100 }
                    Image { objectName: "_medalImage"; property var components: ["RawPicture", "RemoteRawImage"]
                            anchors.fill: parent; fillMode: Image.PreserveAspectFit }
                    Text { objectName: "_counter"; anchors { right: parent.right; bottom: parent.bottom }
                           color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                }
                VText { objectName: "_achievementName"; width: parent.width; horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText; anchors { top: parent.top; topMargin: 170 } font { pixelSize: Theme.fontBody; bold: true } }
                VText { objectName: "_achievementDescription"; width: parent.width; horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap; textFormat: Text.PlainText; color: Theme.textOnLightDim
                        anchors { top: parent.top; topMargin: 210 } font.pixelSize: Theme.fontBody }
                Rectangle {
                    objectName: "_progressBar"
                    property var components: ["AchievementStageProgressBar"]
                    width: 300; height: 30; radius: 15; color: "#33000000"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 280 }
                    VImage {
                        id: stageFill
                        objectName: "_progressFill"
                        property var components: ["Image"]
                        anchors.fill: parent
                        Rectangle { width: parent.width * stageFill.fillAmount; height: parent.height; radius: 15; color: Theme.accent }
                    }
                    Text { objectName: "_progressText"; anchors.centerIn: parent; color: "white"
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
            }
        }
        Flickable {
            objectName: "_pager"
            property var components: ["HorizontalPager"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: 420; height: 340
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            contentWidth: width
            contentHeight: height
        }
        Item {
            objectName: "_prevArrowButton"
            property var components: ["Button"]
            signal clicked()
            width: 44; height: 60
            anchors { left: parent.left; leftMargin: 10; top: parent.top; topMargin: 140 }
            Text { anchors.centerIn: parent; text: "‹"; color: Theme.accent; font.pixelSize: 54 }
        }
        Item {
            objectName: "_nextArrowButton"
            property var components: ["Button"]
            signal clicked()
            width: 44; height: 60
            anchors { right: parent.right; rightMargin: 10; top: parent.top; topMargin: 140 }
            Text { anchors.centerIn: parent; text: "›"; color: Theme.accent; font.pixelSize: 54 }
        }
        Row {
            objectName: "_stageButtonsPanel"
            property var components: ["AchievementStageButtonsPanel"]
            spacing: 14
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
            StageButton { objectName: "_stageButton0" }
            StageButton { objectName: "_stageButton1" }
            StageButton { objectName: "_stageButton2" }
            StageButton { objectName: "_stageButton3" }
            StageButton { objectName: "_stageButton4" }
        }
    }
    PillButton {
        objectName: "_equipButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        VText { objectName: "_equipText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"
                font.bold: true; wrapMode: Text.NoWrap; text: "Equip" }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 16 }
    }
}
