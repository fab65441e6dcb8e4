import QtQuick
import QtQuick.Controls
import "../../Common"
import "../../Widgets/hdpi/Profile"
import "../../Widgets/hdpi/Carrom"

// The carrom match: both players' cards with their scores, clocks, hints and emoji, the stake's
// prize, the turn, the board with its pieces, the striker's slider, the emoji picker, and the
// big messages.
Rectangle {
    id: screen
    property var components: ["CarromScreenView"]
    // The first match after the tutorial: three pieces a colour (the pockets stay the server's).
    property string customChipsTutorialSessionSetting: '{"coloredPiecesCount": 3}'
    anchors.fill: parent
    color: "#0d2a22"
    MouseArea { anchors.fill: parent }
    property Component _pieceTemplate: Component {
        Item {
            objectName: "piece"
            width: 30; height: 30
            Rectangle { objectName: "_highlight"; anchors.centerIn: parent; width: parent.width * 1.7; height: width; radius: width / 2; color: "#8cffffff"; visible: false }
            Rectangle { objectName: "_strikerFace"; anchors.fill: parent; radius: width / 2; color: "#f4f1e8"; border { color: "#2a6ad8"; width: 4 } }
            Rectangle { objectName: "_queenFace"; anchors.fill: parent; radius: width / 2; color: "#d8243a"; border { color: "#8a1020"; width: 3 } }
            Rectangle { objectName: "_whiteFace"; anchors.fill: parent; radius: width / 2; color: "#f3e2bd"; border { color: "#b89b62"; width: 3 } }
            Rectangle { objectName: "_blackFace"; anchors.fill: parent; radius: width / 2; color: "#2b2420"; border { color: "#6b5a4a"; width: 3 } }
        }
    }
    RoundButton { id: leave; objectName: "_leaveButton"; glyph: "✕"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    Item {
        id: hud
        objectName: "_topPanel"
        property var components: ["CarromPlayersInfoPanel"]
        width: parent.width - 2 * Theme.spacingSmall; height: 126
        anchors { horizontalCenter: parent.horizontalCenter; top: leave.bottom; topMargin: Theme.spacingSmall }
        z: 2
        CarromProgressPanel { objectName: "_player"; anchors.left: parent.left }
        CarromProgressPanel { objectName: "_opponent"; mirrored: true; anchors.right: parent.right }
        Rectangle {
            objectName: "_betsPrizePanel"
            property var components: ["BetPrizePanel"]
            width: 100; height: 36; radius: 18
            color: Theme.surfaceDim
            border { color: Theme.gold; width: 2 }
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            visible: false
            Row {
                anchors.centerIn: parent
                spacing: 4
                Text { text: "🏆"; font.pixelSize: 18 }
                Text { objectName: "_amountText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
            }
        }
        CarromHint { objectName: "_playerHint"; placeTypes: "0,1"; width: 220; anchors { left: parent.left; top: parent.bottom; topMargin: 12 } }
        CarromHint { objectName: "_opponentHint"; placeTypes: "2,3"; width: 220; anchors { right: parent.right; top: parent.bottom; topMargin: 12 } }
    }
    Text {
        id: turn
        objectName: "_turnText"
        width: 200
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: hud.bottom; topMargin: Theme.spacingSmall }
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    Rectangle {
        id: frame
        width: 520; height: 520
        color: "#5a3418"
        radius: 16
        anchors { horizontalCenter: parent.horizontalCenter; top: turn.bottom; topMargin: Theme.spacingSmall }
        Rectangle {
            objectName: "_board"
            property var components: ["CarromBoardInput"]
            // The strikers' skins by striker id (drawn faces stand in for their art): ivory, gold,
            // ice, violet, coral; an unknown striker is ivory.
            property string strikerTextures: "#f4f1e8,#ffd54a,#8fd3ff,#c8a2ff,#ff8a80"
            property string defaultStrikerTexture: "#f4f1e8"
            width: 480; height: 480
            anchors.centerIn: parent
            color: "#e9c98f"
            Repeater {
                model: 4
                Rectangle {
                    width: 48; height: 48; radius: 24; color: "#1a120c"
                    x: index % 2 === 0 ? 3 : parent.width - width - 3
                    y: index < 2 ? 3 : parent.height - height - 3
                }
            }
            Rectangle { width: 140; height: 140; radius: 70; color: "transparent"; border { color: "#8a5a2a"; width: 3 }
anchors.centerIn: parent }
            Rectangle { width: 276; height: 4; color: "#8a5a2a"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 66 } }
            Rectangle { width: 276; height: 4; color: "#8a5a2a"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 66 } }
            // The shine that sweeps over the pieces now and then.
            Item {
                anchors.fill: parent
                clip: true
                z: 3
                Rectangle {
                    objectName: "_chipsShine"
                    visible: false
                    width: 90; height: parent.height * 1.6
                    rotation: 20
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#00ffffff" }
                        GradientStop { position: 0.5; color: "#55ffffff" }
                        GradientStop { position: 1; color: "#00ffffff" }
                    }
                }
            }
            Rectangle {
                objectName: "_aimLine"
                width: 6; height: 100
                color: "#c0ffffff"
                radius: 3
                visible: false
                z: 2
                // The pull's circle around the striker, under the arrow.
                Rectangle {
                    objectName: "_dragZone"
                    width: 150; height: 150; radius: width / 2
                    z: -1
                    color: "#22ffffff"
                    border { color: "#70ffffff"; width: 2 }
                }
            }
        }
    }
    // The striker's slider: the knob follows the finger along the track.
    Item {
        objectName: "_strikerPlacePanel"
        property var components: ["CarromStrikerPlacePanel"]
        width: 420; height: 44
        anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom; topMargin: Theme.spacing }
        Item {
            objectName: "_strikerPositionerView"
            property var components: ["CarromStrikerPositionerView"]
            anchors.fill: parent
            Item {
                objectName: "_canvasGroup"
                property var components: ["OpacityGroup"]
                anchors.fill: parent
                Rectangle { objectName: "_dragAreaImage"; anchors.fill: parent; radius: 22; color: "#33ffffff" }
                Rectangle { objectName: "_strikerRt"; width: 36; height: 36; radius: 18; x: (parent.width - width) / 2; y: (parent.height - height) / 2
                            color: "#f4f1e8"; border { color: "#2a6ad8"; width: 3 }
                    Image { objectName: "_strikerImage"; anchors.fill: parent; anchors.margins: 4; fillMode: Image.PreserveAspectFit } }
            }
        }
    }
    RoundButton {
        objectName: "_chatButton"
        glyph: "😀"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
    }
    // The player's microphone for the match's voice: its face by the state (asks for the
    // permission first, sends, off, no voice in this match).
    Rectangle {
        id: mainMic
        objectName: "_playerMainMicButton"
        property var components: ["Button", "PlayerMainMicButton", "MicButtonGraphicStateComponent"]
        property string graphicStates: "0:_defaultImage,1:_onImage,2:_offImage,3:_disabledImage"
        signal clicked()
        width: 56; height: 56; radius: width / 2
        color: micMouse.pressed ? "#55000000" : "#33000000"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.spacing }
        Text { objectName: "_defaultImage"; anchors.centerIn: parent; text: "🎙"; font.pixelSize: 28; visible: false }
        Item {
            objectName: "_onImage"
            anchors.fill: parent
            visible: false
            Rectangle { anchors.fill: parent; radius: width / 2; color: "transparent"; border { color: Theme.positive; width: 3 } }
            Text { anchors.centerIn: parent; text: "🎙"; font.pixelSize: 28 }
        }
        Item {
            objectName: "_offImage"
            anchors.fill: parent
            visible: false
            Text { anchors.centerIn: parent; text: "🎙"; font.pixelSize: 28; opacity: 0.6 }
            Rectangle { anchors.centerIn: parent; width: 40; height: 4; radius: 2; rotation: -45; color: Theme.accent }
        }
        Text { objectName: "_disabledImage"; anchors.centerIn: parent; text: "🎙"; font.pixelSize: 28; opacity: 0.3 }
        // Before the permission is given: a sign that the microphone asks for it.
        Rectangle {
            objectName: "_permissionBadge"
            property var components: ["MicMultiStateComponent"]
            property string activeStates: "0"
            width: 20; height: 20; radius: 10
            color: Theme.accent
            anchors { right: parent.right; top: parent.top }
            visible: false
            Text { anchors.centerIn: parent; text: "!"; color: "white"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
        }
        MouseArea { id: micMouse; anchors.fill: parent; onClicked: mainMic.clicked() }
    }
    // While the match's link is being made again.
    Rectangle {
        objectName: "_connectionPopup"
        width: 360; height: 64; radius: 32
        color: "#e6231640"
        border { color: Theme.gold; width: 2 }
        anchors { horizontalCenter: parent.horizontalCenter; top: frame.top; topMargin: 24 }
        visible: false
        z: 5
        Row {
            anchors.centerIn: parent
            spacing: 10
            Text { text: "📶"; font.pixelSize: 26; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: "Reconnecting…"
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    CarromChatPopup { objectName: "_chatPopup" }
    QueuedMessages { objectName: "_queuedMessagesPanel" }
    // The tutorial's hint with a hand at the control it is about (the slider, then the board).
    Item {
        objectName: "_hardLockTutorialPanel"
        anchors.fill: parent
        visible: false
        z: 4
        Text {
            objectName: "_hintText"
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 }
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Text { objectName: "_hand"; text: "☝"; color: "white"; font.pixelSize: 48 }
    }
}
