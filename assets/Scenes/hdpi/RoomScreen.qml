import QtQuick
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/Messages" as Messages

// The bottle table: twelve seats around a wooden round table with the bottle in its middle, the
// centre where the round's pair answers, and the room's chat below (the lower part is kept free
// for it).
Rectangle {
    id: screen
    property var components: ["RoomScreenView", "Animator"]
    property QtObject params: null
    // The table's cover: up while a room change sets the next table ("roomChanging"), and the
    // first entry's reveal ("onlyEnter").
    readonly property bool roomChanging: params ? params.roomChanging || false : false
    property int onlyEnter: params ? params.onlyEnter || 0 : 0
    onOnlyEnterChanged: revealAnimation.restart()
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    // The ring of seats starts under the counters and the feature shortcuts, so that no seat (the
    // player's own at the top among them) lies over them, and ends at the chat's top.
    readonly property real tableX: width / 2
    readonly property real tableY: 394
    readonly property real ringX: Math.min(width / 2 - 52, 220)
    readonly property real ringY: 190

    // The room's background: the default one, and over it the one a player set for the room.
    Item {
        objectName: "_roomDecorView"
        property var components: ["RoomDecorView"]
        anchors.fill: parent
        Item { objectName: "_defaultBackground"; anchors.fill: parent }
        Image {
            objectName: "_decorBackground"
            property var components: ["RawPicture", "RemoteRawImage"]
            visible: false
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
    }

    Rectangle {
        objectName: "_leaveButton"
        property var components: ["Button"]
        signal clicked()
        x: 12; y: 10; width: 48; height: 48; radius: 24; color: "#40000000"
        Text { anchors.centerIn: parent; text: "🏠"; font.pixelSize: 24 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    // Another table: the change-room control.
    Rectangle {
        id: changeRoom
        objectName: "_changeRoomButton"
        property var components: ["Button"]
        signal clicked()
        anchors.right: parent.right; anchors.rightMargin: 12
        y: 10; height: 48; width: changeCaption.implicitWidth + 64; radius: 24; color: Theme.accent
        Row {
            anchors.centerIn: parent; spacing: 6
            Text { text: "🔄"; font.pixelSize: 20; anchors.verticalCenter: parent.verticalCenter }
            Text {
                id: changeCaption
                objectName: "_changeRoomCaption"
                text: "Next table"
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: 16; bold: true }
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle {
        id: titleBox
        x: 70; y: 14; height: 40; width: title.implicitWidth + 32; radius: 20; color: "#40000000"
        Text {
            id: title
            objectName: "_roomTitleText"
            anchors.centerIn: parent
            text: "Finding a table…"
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: 18; bold: true }
        }
    }

    // The player's coins, league and running competitions in a row of their own under the
    // header, as the lobby's header shows them (the voice game has a bar of its own): between the
    // menu and the change control they had to shrink past reading.
    Item {
        id: topPanelRow
        objectName: "_topPanelSwitcher"
        property var components: ["TopPanelSwitcher"]
        x: 64; y: 62; height: 54
        width: parent.width - x - 8
        clip: true
        // The lobby's bar at seven tenths, wide enough that its pills keep that size.
        TopPanel {
            objectName: "_topPanel"
            scale: 0.7
            transformOrigin: Item.Left
            x: -6; anchors.verticalCenter: parent.verticalCenter
            width: parent.width / scale + 6
        }
        Item { objectName: "_voiceGameTopPanel"; visible: false; anchors.fill: parent }
    }

    // The game table: its bottom follows the chat's top, and while the chat is opened over it the
    // table shows only above the chat.
    Item {
        id: gameField
        objectName: "_gameFieldClipRect"
        readonly property real restHeight: 640
        x: 0; y: 0; width: parent.width; height: restHeight
        clip: height < restHeight - 0.5

        // The wooden table.
        Rectangle {
            id: table
            width: 330; height: 330; radius: 165
            x: screen.tableX - 165; y: screen.tableY - 165
            color: "#c07a3f"
            border { color: "#e9a565"; width: 10 }
            SoftShadow { anchors.fill: parent; radius: parent.radius; z: -1; strength: 0.35 }
            gradient: Gradient {
                GradientStop { position: 0; color: "#c98647" }
                GradientStop { position: 1; color: "#a9652f" }
            }
            Rectangle { anchors.centerIn: parent; width: parent.width * 0.76; height: width; radius: width / 2
                        color: "transparent"; border { color: "#24000000"; width: 3 } }
        }

        // The point the seats' directions are measured from: the table's middle.
        Item {
            objectName: "_playersContainer"
            x: screen.tableX - 1; y: screen.tableY - 1; width: 2; height: 2
        }

        // The bottle points up at rest; the view turns it.
        Item {
            objectName: "_bottle"
            property var components: ["Bottle"]
            x: screen.tableX - 30; y: screen.tableY - 95; width: 60; height: 190
            Rectangle { x: 23; y: 0; width: 14; height: 10; radius: 3; color: "#e2b23c" }
            Rectangle { x: 21; y: 8; width: 18; height: 52; radius: 6; color: "#23995f" }
            Rectangle {
                x: 4; y: 52; width: 52; height: 138; radius: 20
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#1c8a55" }
                    GradientStop { position: 0.45; color: "#35c27f" }
                    GradientStop { position: 1; color: "#167246" }
                }
                Rectangle { x: 6; y: 46; width: 40; height: 46; radius: 4; color: "#f6eadb"
                            Text { anchors.centerIn: parent; text: "❤"; color: Theme.accent; font.pixelSize: 26 } }
            }
            // The player's own bottle, or the table's usual one, over the drawn one once it loaded.
            Image {
                objectName: "_bottleImage"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }

        // Twelve seats on a ring round the table, the first at the top, clockwise.
        Repeater {
            model: 12
            PlayerSlot {
                objectName: "_playerSlot" + index
                readonly property real angle: index * Math.PI / 6
                tint: ["#f7e07a", "#f3a6a0", "#a9e3a1", "#a9c6f5", "#f2a7dc", "#f6ef9a",
                       "#c4b1f3", "#f7c08a", "#9fe0d6", "#a8e39b", "#a9c6f5", "#f3a6c8"][index]
                // A little under full size, so that on the shorter ring a seat's name clears the
                // photo of the seat below it.
                scale: 0.86
                x: screen.tableX + screen.ringX * Math.sin(angle) - width / 2
                y: screen.tableY - screen.ringY * Math.cos(angle) - 40
            }
        }

        // The centre: the answer places of the pair, the round timer, the answer buttons.
        Item {
            objectName: "_centralZone"
            property var components: ["CentralZone"]
            x: table.x; y: table.y; width: table.width; height: table.height
            Item {
                objectName: "_answerZone"
                property var components: ["Animator"]
                property QtObject params: null
                // Shown until the table hides its centre; a zone shown again pops back in.
                visible: opacity > 0
                opacity: params && params.visible === false ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 150 } }
                anchors.fill: parent
                Repeater {
                    model: ["_answerSpinnedPlace", "_answerSpinnedToPlace"]
                    Item {
                        objectName: modelData
                        property var components: ["Animator", "PlayerAnswerPlaceRich"]
                        property QtObject params: null
                        // A mutual yes makes the pair's hearts beat once.
                        property int vorling: params ? params.vorling || 0 : 0
                        onVorlingChanged: if (vorling > 0) vorlBeat.restart()
                        // The yes arrows of the choice effects ("!": the effect changes the arrow only).
                        property string arrowsConfig: "default=emoji:💚;1=emoji:💘!;2=emoji:💝;3=emoji:🔥"
                        property bool needFlip: index === 1
                        x: index === 0 ? 58 : parent.width - 58 - width; y: 110; width: 86; height: 104
                        Item { objectName: "_slotPlace"; anchors.fill: parent }
                        Item { objectName: "_richPlaceholder"; anchors.centerIn: parent; width: 160; height: 160; z: 4 }
                        Rectangle {
                            objectName: "_yesMark"; visible: false
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -30 }
                            width: 56; height: 34; radius: 17; color: Theme.positive; border { color: "white"; width: 2 }
                            Text { anchors.centerIn: parent; text: "Yes"; color: "white"; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
                            VImage { objectName: "_yesArrowSprite"; property var components: ["Image"]
                                     anchors { left: parent.right; verticalCenter: parent.verticalCenter; leftMargin: -6 } width: 22; height: 22 }
                        }
                        Rectangle {
                            objectName: "_noMark"; visible: false
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -30 }
                            width: 56; height: 34; radius: 17; color: "#8a7f99"; border { color: "white"; width: 2 }
                            Text { anchors.centerIn: parent; text: "No"; color: "white"; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
                        }
                        Rectangle {
                            objectName: "_silentMark"; visible: false
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -30 }
                            width: 56; height: 34; radius: 17; color: "#5c4d70"; border { color: "white"; width: 2 }
                            Text { anchors.centerIn: parent; text: "…"; color: "white"; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
                        }
                        Text {
                            objectName: "_vorlMark"; visible: false
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -44 }
                            text: "💞"; font.pixelSize: 40
                            SequentialAnimation on scale {
                                id: vorlBeat; running: false
                                NumberAnimation { from: 1; to: 1.35; duration: 180; easing.type: Easing.OutQuad }
                                NumberAnimation { to: 1; duration: 260; easing.type: Easing.InOutQuad }
                            }
                        }
                    }
                }
            }
            Item {
                objectName: "_roundTimer"
                property var components: ["RoundTimer"]
                visible: false
                // Clear of the top seat's name, above the pair's answer marks.
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
                width: 200; height: 60
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.max(caption.implicitWidth, 60) + 70; height: Math.max(caption.implicitHeight + 14, 42); radius: 21
                    color: "#80241035"
                    Text {
                        id: caption
                        objectName: "_caption"
                        anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 14 }
                        horizontalAlignment: Text.AlignHCenter
                        color: "white"
                        font { family: Theme.fontFamily; pixelSize: 15; bold: true }
                    }
                    Text {
                        objectName: "_timeoutCaption"
                        anchors { verticalCenter: parent.verticalCenter; right: parent.right; rightMargin: 16 }
                        color: "white"
                        font { family: Theme.fontFamily; pixelSize: 15; bold: true }
                        Rectangle { z: -1; anchors.centerIn: parent; width: 32; height: 32; radius: 16; color: Theme.accent }
                    }
                }
            }
            // The next chance step on offer during the chance phase.
            Rectangle {
                objectName: "_increaseChanceButton"
                property var components: ["Button", "IncreaseChanceButton"]
                signal clicked()
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 }
                width: chanceRow.implicitWidth + 28; height: 48; radius: 24
                color: Theme.gold; border { color: "white"; width: 3 }
                Row {
                    id: chanceRow
                    anchors.centerIn: parent; spacing: 5
                    Text { text: "🍀"; font.pixelSize: 20; anchors.verticalCenter: parent.verticalCenter }
                    Text { objectName: "_amountCaption"; color: Theme.textOnLight; anchors.verticalCenter: parent.verticalCenter
                           font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
                    Text { objectName: "_coinIcon"; text: "🪙"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                    Text { objectName: "_chanceIcon"; visible: false; text: "🎟"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                    VImage { objectName: "_increaseIcon"; property var components: ["Image"]; visible: false
                             width: 30; height: 22; anchors.verticalCenter: parent.verticalCenter }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle {
                objectName: "_waitingIcon"
                property var components: ["WaitingIcon"]
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                width: 44; height: 44; radius: 22; color: "#66241035"
                Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 22 }
            }
            Row {
                objectName: "_answerButtons"
                property var components: ["AnswerButtons"]
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
                spacing: 14
                Rectangle {
                    objectName: "_answerNoButton"
                    property var components: ["Button"]
                    signal clicked()
                    width: 104; height: 52; radius: 26; color: "#8a7f99"
                    border { color: "white"; width: 3 }
                    Text { anchors.centerIn: parent; text: "No"; color: "white"; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
                Rectangle {
                    objectName: "_answerYesButton"
                    property var components: ["Button"]
                    signal clicked()
                    width: 104; height: 52; radius: 26; color: Theme.positive
                    border { color: "white"; width: 3 }
                    Text { anchors.centerIn: parent; text: "Yes ❤"; color: "white"; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
        // The truth-or-dare table's centre: its own layer over the table, shown in truth-or-dare rooms,
        // where the bottle room's centre is hidden.
        Item {
            id: toDTableLayer
            x: table.x; y: table.y; width: table.width; height: table.height
            Rectangle {
                id: toDLoopRect
                objectName: "_toDLoopPanel"
                property var components: ["ToDLoopPanel"]
                visible: false
                anchors.centerIn: parent
                width: 260; height: 150; radius: 24; color: "#cc2a0f4a"
                // What the round is doing, which every player sees.
                Item {
                    objectName: "_toDCentralInfoPanel"
                    property var components: ["ToDCentralInfoPanel"]
                    anchors.fill: parent
                    Text {
                        objectName: "_infoText"
                        width: parent.width - 24
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                        text: ""; color: "white"
                        font { family: Theme.fontFamily; pixelSize: 16; bold: true }
                    }
                    Text {
                        objectName: "_activityText"
                        visible: false
                        width: parent.width - 24
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
                        text: ""; color: "#e6dcf5"
                        font { family: Theme.fontFamily; pixelSize: 14 }
                    }
                    Text {
                        objectName: "_countdownText"
                        visible: false
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 58 }
                        text: ""; color: "white"
                        font { family: Theme.fontFamily; pixelSize: 15 }
                    }
                    Text {
                        objectName: "_statusText"
                        visible: false
                        width: parent.width - 24
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 86 }
                        text: ""; color: Theme.gold
                        font { family: Theme.fontFamily; pixelSize: 15; bold: true }
                    }
                    // Before the spin: the next chance step on offer, as the bottle room's.
                    Rectangle {
                        objectName: "_toDIncreaseChanceButton"
                        property var components: ["Button", "IncreaseChanceButton"]
                        signal clicked()
                        visible: false
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                        width: toDChanceRow.implicitWidth + 28; height: 48; radius: 24
                        color: Theme.gold; border { color: "white"; width: 3 }
                        Row {
                            id: toDChanceRow
                            anchors.centerIn: parent; spacing: 5
                            Text { text: "🍀"; font.pixelSize: 20; anchors.verticalCenter: parent.verticalCenter }
                            Text { objectName: "_amountCaption"; color: Theme.textOnLight; anchors.verticalCenter: parent.verticalCenter
                                   font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
                            Text { objectName: "_coinIcon"; text: "🪙"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                            Text { objectName: "_chanceIcon"; visible: false; text: "🎟"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                            VImage { objectName: "_increaseIcon"; property var components: ["Image"]; visible: false
                                     width: 30; height: 22; anchors.verticalCenter: parent.verticalCenter }
                        }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    // Where the tutorial's choice hint points: Truth and Dare.
                    Item {
                        objectName: "_todChoiceHintRect"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                        width: 232; height: 52
                    }
                    Row {
                        objectName: "_choicePanel"
                        visible: false
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                        spacing: 12
                        PillButton { objectName: "_truthButton"; width: 110; implicitHeight: 52; text: "Truth"; baseColor: Theme.positive; edgeColor: Theme.positiveDark }
                        PillButton { objectName: "_dareButton"; width: 110; implicitHeight: 52; text: "Dare" }
                    }
                    // Beside the chosen player's avatar, which moves under the panel: the choice's icon.
                    Item {
                        objectName: "_avatarZone"
                        visible: false
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 8 }
                        width: 86; height: 104
                        Item {
                            objectName: "_choiceIcon"
                            visible: false
                            anchors { right: parent.right; rightMargin: -14; top: parent.top; topMargin: -10 }
                            width: 34; height: 34
                            Rectangle {
                                objectName: "_truthIcon"
                                anchors.fill: parent; radius: 17; color: Theme.positive
                                border { color: "white"; width: 2 }
                                Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                            }
                            Rectangle {
                                objectName: "_dareIcon"
                                visible: false
                                anchors.fill: parent; radius: 17; color: "#e0434f"
                                border { color: "white"; width: 2 }
                                Text { anchors.centerIn: parent; text: "!"; color: "white"; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                            }
                        }
                    }
                }
                // Where the hint about the own answer points: the table's middle.
                Item { objectName: "_todAnswerImpressRect"; anchors.fill: parent }
                Item {
                    objectName: "_toDAnswerPlace"
                    property var components: ["ToDPlayerAnswerPlace"]
                    z: 12
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 8 }
                    width: 86; height: 104
                    Item { objectName: "_slotPlace"; anchors.fill: parent }
                }
                // The own task, over the table's seats while the player does it.
                ToDTaskPanel {
                    objectName: "_toDPanel"
                    visible: false
                    z: 20
                    anchors.centerIn: parent
                    width: Math.min(parent.parent.width - 12, 420)
                    height: Math.min(parent.parent.height - 12, 460)
                }
                // The shade behind the truth-or-dare hints over the table, with the hints' texts and
                // the hand that visits a task line's vote buttons.
                ToDTutorialLockPanel {
                    objectName: "_toDTutorialLockPanel"
                    // Over the whole game field, seats included; the chat below stays clear.
                    x: -(toDLoopRect.x + toDTableLayer.x); y: -(toDLoopRect.y + toDTableLayer.y)
                    width: gameField.width; height: gameField.height
                }
            }
        }
    }

    // The feature shortcuts in rows under the counters, right to left from the corner, the most
    // important first: a column down the side covered the right-hand seats and their names.
    RoomButtonPanel {
        objectName: "_buttonPanel"
        anchors { right: parent.right; rightMargin: 8 }
        y: topPanelRow.y + topPanelRow.height + 4
        scale: 0.5
        transformOrigin: Item.TopRight
    }

    // The activity column, or the event banners in its place, beside the top seats.
    RoomActivityPanels { x: 8; y: 66; scale: 0.6; transformOrigin: Item.TopLeft }

    Rectangle {
        id: tableCover
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; bottomMargin: parent.height - 640 }
        color: Theme.backgroundTop
        property real revealOpacity: 0
        opacity: Math.max(screen.roomChanging ? 1 : 0, revealOpacity)
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
        Text { anchors.centerIn: parent; text: "🍾"; font.pixelSize: 72; opacity: 0.8 }
        MouseArea { anchors.fill: parent }
        SequentialAnimation {
            id: revealAnimation
            PropertyAction { target: tableCover; property: "revealOpacity"; value: 1 }
            NumberAnimation { target: tableCover; property: "revealOpacity"; to: 0; duration: 600 }
        }
    }

    // The room's chat below the table.
    RoomChatView {
        objectName: "_vorlChat"
        components: ["RoomChatView", "RoomChatHookup"]
        x: 0; y: 640; width: parent.width; height: parent.height - y
    }

    // Room music: the hint at the chat's music button, the notices about the player's videos and
    // the panel that slides up over the room.
    RoomMusicButtonHint {
        objectName: "_roomMusicButtonHint"
        x: 12; y: 640 - 76 - height - 12
        z: 45
    }
    RoomMusicNotificationShower {
        objectName: "_roomMusicNotificationShower"
        x: (parent.width - width) / 2; y: 560
        z: 58
    }
    RoomMusicPanel { objectName: "_roomMusicPanel" }

    // The room's menu control beside the title.
    Rectangle {
        objectName: "_roomMenuButton"
        property var components: ["Button"]
        signal clicked()
        x: 70 + titleBox.width + 8; y: 14; width: 40; height: 40; radius: 20; color: "#40000000"
        Text { anchors.centerIn: parent; text: "☰"; color: Theme.textOnDark; font.pixelSize: 20 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    // The change-room menu, dropped from the top, in its two forms; the room's settings pick one.
    Item {
        objectName: "_dropDownView"
        property var components: ["ExitDropDownView"]
        anchors.fill: parent
        z: 60
        Item {
            objectName: "_dropdown"
            anchors.fill: parent
            ChangeRoomDropdown { objectName: "_roomDropdown" }
        }
        Item {
            objectName: "_dropdownDatingApp"
            visible: false
            anchors.fill: parent
            ChangeRoomDropdown { objectName: "_roomDropdownDatingApp"; withPhotos: true }
        }
    }
    // Shown when back is pressed while leaving is locked; any tap closes it.
    Item {
        objectName: "_hardExitDrop"
        property var components: ["HardExitDropdown"]
        visible: false
        anchors.fill: parent
        z: 70
        Rectangle { anchors.fill: parent; color: "#991a0b2b" }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 60, 300); height: hardText.implicitHeight + 40; radius: Theme.radiusLarge; color: "#fbf7ff"
            Text { id: hardText; objectName: "_timerText"; anchors.centerIn: parent; width: parent.width - 32
                   wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter
                   color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 15 } }
        }
        Item {
            objectName: "_tapCatcher"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    // The gift flights between the seats are drawn under the screen, over the table.
    Item {
        objectName: "_fieldGiftAnimator"
        property var components: ["FieldGiftAnimator"]
        anchors.fill: parent
        z: 40
    }
    // The rich enter and exit effects of the players, over the table.
    RichEffectsRoom {
        objectName: "_richEffectsRoom"
        anchors.fill: parent
        z: 45
    }
    // What flies: the screen's gift animators and the mover of every flying picture.
    Item {
        objectName: "_giftAnimator"
        property var components: ["FlyingItemsAnimator", "GiftAnimatorCommon", "GiftAnimatorRandomOffset", "GiftAnimatorMultiVorl", "GiftAnimator"]
        width: 0; height: 0
    }

    // The fruit roulette opens here, over the whole table: its seats, title, banners, hints, the
    // card and the effects. The room-music notices, the room menu and the locked-leave notice stay
    // above it.
    Item { objectName: "_fruitRouletteLayer"; anchors.fill: parent; z: 55 }

    // The player card, over the table, in its two forms; a tap beside it closes it.
    Item {
        objectName: "_userSlotViewSelector"
        property var components: ["SelectedUserHudView"]
        anchors.fill: parent
        z: 50
        SelectedUserHUD { objectName: "_userHud" }
        SelectedUserHUD {
            objectName: "_universalUserHud"
            universal: true
        }
    }

    // The tutorial: the shadow over the table (what a step lifts stays above it) and its overlay.
    Rectangle {
        objectName: "_tableShadow"
        visible: false
        z: 15
        anchors.fill: parent
        color: "#b3140626"
        MouseArea { anchors.fill: parent }
    }
    // The hall of fame's best player at the table: the seat lifted above the dimmed table.
    Item {
        objectName: "_hallOfFameTutorial"
        property var components: ["RoomHallOfFameTutorial"]
        visible: false
        anchors.fill: parent
        z: 19
        Rectangle { anchors.fill: parent; color: Theme.overlay }
        Rectangle {
            objectName: "_hallOffFameTutorialHint"
            property var components: ["OpacityGroup", "PopupWithButton"]
            visible: false
            width: 280; height: 130
            radius: Theme.radiusMedium
            color: Theme.panel
            SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
            Rectangle {
                objectName: "_arrow"
                width: 20; height: 20; rotation: 45
                color: Theme.panel
                x: parent.width / 2 - 10; y: parent.height / 2 - 10; z: -0.5
            }
            Text {
                objectName: "_description"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                text: "🏆"
            }
            PillButton {
                objectName: "_button"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                implicitWidth: 200; implicitHeight: 46
                text: "Hall of fame"
                baseColor: Theme.positive; edgeColor: Theme.positiveDark
            }
        }
    }
    // The seat hints of a round and the chat bar's hints.
    Rectangle {
        objectName: "_hint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        z: 20
        width: 260; height: 84
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle {
            objectName: "_arrow"
            width: 20; height: 20; rotation: 45
            color: Theme.panel
            x: parent.width / 2 - 10; y: parent.height / 2 - 10; z: -0.5
        }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 12 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            text: ""
        }
    }
    RoomTutorialPanel {
        objectName: "_tutorial"
        z: 30
        anchors.fill: parent
        tableX: screen.tableX; tableY: screen.tableY; ringX: screen.ringX; ringY: screen.ringY
    }

    // The player's private conversations over the table; last, so that the table's parts are
    // found before the panel's.
    Messages.RoomPersonalDialogsPanel { objectName: "_personalDialogsPanel" }

    // The quest and invitation bubbles: the dating-app invitation's sender, the quests' hints and
    // the truth-or-dare hints. Last, so that none of their parts shadows the table's.
    PopupWithTextInfo {
        objectName: "_datingPopupWithTextInfo"
        visible: false; z: 21
        // The texts by the invitation's sender: "talkToUserMan" for a player who is not a man.
        property string datingPopupSettings: '{"_dataInfos": [{"type": "talkToUserMan", "isShowCloseButton": true, "spriteRef": "emoji:💬", "titleKey": "ostrel_dating_app_room_hint_title_him", "titleDefault": "He invited you!", "descriptionKey": "ostrel_dating_app_room_hint_him", "descriptionDefault": "Say hello: tap his photo and write to him."}, {"type": "talkToUser", "isShowCloseButton": true, "spriteRef": "emoji:💬", "titleKey": "ostrel_dating_app_room_hint_title_her", "titleDefault": "She invited you!", "descriptionKey": "ostrel_dating_app_room_hint_her", "descriptionDefault": "Say hello: tap her photo and write to her."}]}'
    }
    // The dating routes' quest hints and the partner onboarding's: a light or dark text bubble by
    // the control they point at.
    component HintBubble: Rectangle {
        property var components: ["Image", "OpacityGroup", "PopupColorWithText"]
        visible: false
        z: 21
        width: 260; height: 64
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; property var components: ["Image"]; width: 16; height: 16; rotation: 45; color: parent.color
                    x: parent.width / 2 - 8; y: parent.height / 2 - 8; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 10 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }
    HintBubble { objectName: "_datingRoutesPopupWithText" }
    HintBubble { objectName: "_onboardingPopupWithText"; z: 22 }
    PopupWithTextInfo { objectName: "_popupWithTextInfo"; visible: false; z: 21 }
    // The truth-or-dare hand that visits a task line's vote buttons, over the chat.
    Item {
        objectName: "_followTransform"
        visible: false
        z: 22
        width: 1; height: 1
        Text { objectName: "_handAnim"; visible: false; x: 4; y: 4; text: "👆"; font.pixelSize: 40 }
    }
    // Where the truth-or-dare hints about the chat's lines point: the chat's newest lines.
    Item { objectName: "_roomChatRect"; x: 0; y: 640; width: parent.width; height: 160 }
    // The pair's move-to-centre animation over the table, by id: "id=name:seconds;...".
    Item {
        objectName: "_simpleSpinePlayer"
        property var components: ["SimpleSpinePlayer"]
        property string moveCenterAnimations: "1=center_sparkle:1.2;2=center_hearts:1.5;3=center_stars:1.8"
        anchors.fill: parent
        z: 19
        Item {
            objectName: "_animationContainer"
            anchors.fill: parent
            visible: false
            Item {
                objectName: "_skeletonGraphic"
                property var components: ["SkeletonAnimation"]
                property bool drawsSkeleton: false
                property string animationName: ""
                property real animationProgress: 0
                anchors.centerIn: parent
                width: 200; height: 200
                Text {
                    visible: !parent.drawsSkeleton
                    anchors.centerIn: parent
                    text: "💫"
                    opacity: 1 - parent.animationProgress * 0.7
                    font.pixelSize: 80 + 60 * parent.animationProgress
                }
            }
        }
    }
    // The partner onboarding's pointer: a hand that bobs over what to press.
    Item {
        objectName: "_onboardingHint"
        visible: false
        z: 22
        width: 64; height: 64
        Item {
            objectName: "_animatedHandSpine"
            property var components: ["SkeletonAnimation"]
            property bool drawsSkeleton: false
            property string skeletonData: "Skeletons/hand"
            property string startingAnimation: "tap"
            property string skinName: ""
            anchors.fill: parent
        }
    }
}
