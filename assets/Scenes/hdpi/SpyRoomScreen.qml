import QtQuick
import QtQuick.Layouts
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/Messages" as Messages

// The spy game's table: twelve seats in two rows of six around the central zone (ready and
// cancel, or the player's word), the stage texts with their countdown above, the exit button.
Rectangle {
    id: screen
    property var components: ["SpyRoomScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#2b2350" }
        GradientStop { position: 1; color: "#120e26" }
    }
    MouseArea { anchors.fill: parent }

    component SpySeat: Rectangle {
        id: seatRoot
        property int seat: 0
        objectName: "_seat" + seat + "Button"
        property var components: ["Button"]
        signal clicked()
        // Three rows of text (the number with the role and status, the name, the answer) above the
        // pills along the bottom edge, none over another.
        width: 118; height: 104; radius: 14
        color: "#33ffffff"
        MouseArea { anchors.fill: parent; onClicked: seatRoot.clicked() }
        VText {
            objectName: "_seat" + seatRoot.seat + "Number"
            anchors { left: parent.left; top: parent.top; leftMargin: 8; topMargin: 4 }
            color: "#f6e58d"; font { pixelSize: Theme.fontSmall; bold: true } text: ""
        }
        VText {
            objectName: "_seat" + seatRoot.seat + "Status"
            anchors { right: parent.right; top: parent.top; margins: 6 }
            color: "white"; text: ""
        }
        // At the end of a game, the mark of a player who left.
        VText {
            objectName: "_seat" + seatRoot.seat + "StatusBig"
            anchors { right: parent.right; top: parent.top; margins: 2 }
            color: "white"; font.pixelSize: 26; text: ""
        }
        VText {
            objectName: "_seat" + seatRoot.seat + "Name"
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 }
            color: Theme.textOnDark; font.pixelSize: Theme.fontSmall; text: ""
        }
        // The role plate, once the role is dealt.
        VText {
            objectName: "_seat" + seatRoot.seat + "Role"
            anchors { left: parent.left; leftMargin: 42; top: parent.top; topMargin: 5 }
            color: "white"; font { pixelSize: 12; bold: true } text: ""
            Rectangle { objectName: "_background"; z: -1; anchors { fill: parent; leftMargin: -5; rightMargin: -5; topMargin: -1; bottomMargin: -1 } radius: 9; color: "#6c5ce7" }
        }
        // The role's mark of the player's game status (out of the game, gave up).
        VText {
            objectName: "_seat" + seatRoot.seat + "RoleIcon"
            anchors { right: parent.right; top: parent.top; margins: 6 }
            color: "white"; text: ""
        }
        VText {
            objectName: "_seat" + seatRoot.seat + "Answer"
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 47 }
            color: "#dfe6e9"; font.pixelSize: Theme.fontSmall; text: ""
        }
        // While the player writes: dots that come and go.
        VText {
            objectName: "_seat" + seatRoot.seat + "Answering"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 47 }
            color: "#dfe6e9"; font { pixelSize: Theme.fontSmall; bold: true } text: ""
        }
        // The badges of the players who voted for this seat's player, made from the hidden badge.
        Row {
            objectName: "_seat" + seatRoot.seat + "Votes"
            spacing: 2
            anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
            VText { text: "🗳"; color: "#ff7675" }
            Rectangle {
                objectName: "_seat" + seatRoot.seat + "VoteBadge"
                visible: false
                width: 18; height: 18; radius: 9
                color: "#ff7675"
                VText { objectName: "_number"; anchors.centerIn: parent; color: "white"; font { pixelSize: 11; bold: true } text: "" }
            }
            VText { objectName: "_seat" + seatRoot.seat + "VotesMore"; color: "#ff7675"; text: "" }
        }
        // A pill or mark under the seat takes its own presses, also while it is off (a vote or a
        // like already sent): they never reach the seat, whose press opens the player's card.
        MouseArea {
            anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
            width: 64; height: 28
            visible: voteButton.visible || addFriendButton.visible || inFriend.visible
        }
        MouseArea {
            anchors { left: parent.left; bottom: parent.bottom; margins: 6 }
            width: 40; height: 28
            visible: likeButton.visible || liked.visible
        }
        Rectangle {
            id: voteButton
            objectName: "_seat" + seatRoot.seat + "VoteButton"
            property var components: ["Button"]
            signal clicked()
            width: 64; height: 28; radius: 14
            color: "#d9385e"
            anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
            VText { anchors.centerIn: parent; text: "Vote"; color: "white"; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        // The end of a game: a like and following for another player, the likes got on the own seat.
        Rectangle {
            id: likeButton
            objectName: "_seat" + seatRoot.seat + "LikeButton"
            property var components: ["Button"]
            signal clicked()
            width: 40; height: 28; radius: 14
            color: "#e84393"
            anchors { left: parent.left; bottom: parent.bottom; margins: 6 }
            VText { anchors.centerIn: parent; text: "❤"; color: "white"; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        VText {
            id: liked
            objectName: "_seat" + seatRoot.seat + "Liked"
            anchors { left: parent.left; bottom: parent.bottom; margins: 10 }
            text: ""
        }
        VText {
            objectName: "_seat" + seatRoot.seat + "LikeCount"
            anchors { left: parent.left; leftMargin: 30; bottom: parent.bottom; bottomMargin: 10 }
            color: "#fd79a8"; font.bold: true; text: ""
        }
        // The likes the others gave the player, under a heart: a count of likes, not of coins.
        VText {
            objectName: "_seat" + seatRoot.seat + "OwnLikeCount"
            anchors { left: parent.left; leftMargin: 30; bottom: parent.bottom; bottomMargin: 10 }
            color: "#fd79a8"; font.bold: true; text: ""
            VText { anchors { right: parent.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
                    text: "❤"; color: "#fd79a8"; font.bold: true }
        }
        Rectangle {
            id: addFriendButton
            objectName: "_seat" + seatRoot.seat + "AddFriendButton"
            property var components: ["Button"]
            signal clicked()
            width: 64; height: 28; radius: 14
            color: "#0984e3"
            anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
            VText { anchors.centerIn: parent; text: "Follow"; color: "white"; font { pixelSize: 14; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        VText {
            id: inFriend
            objectName: "_seat" + seatRoot.seat + "InFriend"
            anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
            color: "#74b9ff"; font { pixelSize: 13; bold: true } text: ""
        }
    }

    Rectangle {
        objectName: "_exitButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        VText { anchors.centerIn: parent; text: "✕"; color: "white"; font { pixelSize: Theme.fontTitle; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle {
        objectName: "_faqButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        VText { anchors.centerIn: parent; text: "?"; color: "white"; font { pixelSize: Theme.fontTitle; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    // The player's coins, league and running competitions between the exit and the rules, as
    // the bottle room's header shows them.
    Item {
        objectName: "_topPanelSwitcher"
        property var components: ["TopPanelSwitcher"]
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 76; rightMargin: 76; topMargin: Theme.spacing + 2 }
        height: 54
        clip: true
        TopPanel {
            objectName: "_topPanel"
            scale: 0.7
            transformOrigin: Item.Left
            x: -6; anchors.verticalCenter: parent.verticalCenter
            width: parent.width / scale + 6
        }
        Item { objectName: "_voiceGameTopPanel"; visible: false; anchors.fill: parent }
    }
    Column {
        id: info
        spacing: 4
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 }
        // One column while the players ready.
        Column {
            objectName: "_infoSinglePanel"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2
            VText { objectName: "_stageStatusText"; anchors.horizontalCenter: parent.horizontalCenter; color: "#f6e58d"; text: "" }
            VText { objectName: "_stageInfoText"; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.textOnDark; font.bold: true; text: "" }
        }
        // Two columns once a game runs: the stage on the left, the word or the spies to find on the right.
        Row {
            objectName: "_doubleInfoPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            // The stage's column: a fixed height while it shows no status (its text in the middle
            // of it), its texts' own height (no preferred height) with one.
            Item {
                objectName: "_leftColumn"
                property var components: ["LayoutElement"]
                // Wide enough for the tie round's title in two lines.
                width: 250
                Layout.preferredHeight: -1
                // A text longer than the fixed height (the tie round's) grows the column downwards
                // instead of spilling over the counters above it.
                height: Layout.preferredHeight >= 0 ? Math.max(Layout.preferredHeight, leftTexts.implicitHeight)
                                                    : leftTexts.implicitHeight
                Column {
                    id: leftTexts
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 2
                    VText {
                        objectName: "_leftStatusText"; width: parent.width; horizontalAlignment: Text.AlignHCenter
                        color: "#f6e58d"; font.pixelSize: Theme.fontSmall; text: ""
                    }
                    VText {
                        objectName: "_leftInfoText"; width: parent.width; horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap; color: Theme.textOnDark; font { pixelSize: Theme.fontBody - 2; bold: true } text: ""
                    }
                }
            }
            Text { objectName: "_infoIcon"; anchors.verticalCenter: parent.verticalCenter; text: "🕵️"; font.pixelSize: 30 }
            Column {
                width: 150
                spacing: 2
                VText {
                    objectName: "_rightStatusText"; width: parent.width; horizontalAlignment: Text.AlignHCenter
                    color: "#f6e58d"; font.pixelSize: Theme.fontSmall; text: ""
                }
                VText {
                    objectName: "_rightInfoText"; width: parent.width; horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight; wrapMode: Text.NoWrap; color: Theme.textOnDark; font.bold: true; text: ""
                }
            }
        }
        // The stage's countdown on a gradient that turns to the alert colours near its end.
        Rectangle {
            id: countdown
            objectName: "_countdown"
            property var components: ["SecCountdownTimerBack", "UiGradient"]
            property var gradientStops: []
            property bool gradientVertical: false
            anchors.horizontalCenter: parent.horizontalCenter
            width: 108; height: 40; radius: 20
            gradient: Gradient {
                orientation: countdown.gradientVertical ? Gradient.Vertical : Gradient.Horizontal
                GradientStop { position: 0; color: countdown.gradientStops.length ? countdown.gradientStops[0].color : "#6c5ce7" }
                GradientStop {
                    position: 1
                    color: countdown.gradientStops.length ? countdown.gradientStops[countdown.gradientStops.length - 1].color : "#a29bfe"
                }
            }
            VText { objectName: "_timerText"; anchors.centerIn: parent; color: "white"; font { pixelSize: Theme.fontTitle; bold: true } text: "" }
        }
    }
    Grid {
        id: topSeats
        columns: 3; spacing: 8
        anchors { horizontalCenter: parent.horizontalCenter; top: info.bottom; topMargin: 10 }
        SpySeat { seat: 0 }
        SpySeat { seat: 1 }
        SpySeat { seat: 2 }
        SpySeat { seat: 3 }
        SpySeat { seat: 4 }
        SpySeat { seat: 5 }
    }
    Item {
        objectName: "_centralZone"
        width: parent.width; height: 66
        anchors { top: topSeats.bottom; topMargin: 4 }
        Item {
            objectName: "_buttonsPanel"
            anchors.fill: parent
            PillButton { objectName: "_readyButton"; text: "Ready"; anchors.centerIn: parent }
            PillButton { objectName: "_cancelButton"; text: "Cancel"; baseColor: "#d9385e"; edgeColor: "#a02040"; anchors.centerIn: parent }
            Rectangle {
                objectName: "_inviteButton"
                property var components: ["Button"]
                signal clicked()
                width: 56; height: 56; radius: 28
                color: "#0984e3"
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                VText { anchors.centerIn: parent; text: "+"; color: "white"; font { pixelSize: Theme.fontTitle; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        Column {
            objectName: "_singleInfoPanel"
            anchors.centerIn: parent
            spacing: 4
            VText { objectName: "_singleStatusText"; anchors.horizontalCenter: parent.horizontalCenter; color: "#f6e58d"; text: "" }
            VText { objectName: "_singleInfoText"; anchors.horizontalCenter: parent.horizontalCenter; color: "white"; font { pixelSize: Theme.fontTitle; bold: true } text: "" }
        }
    }
    Grid {
        columns: 3; spacing: 8
        anchors { horizontalCenter: parent.horizontalCenter; top: topSeats.bottom; topMargin: 74 }
        SpySeat { seat: 6 }
        SpySeat { seat: 7 }
        SpySeat { seat: 8 }
        SpySeat { seat: 9 }
        SpySeat { seat: 10 }
        SpySeat { seat: 11 }
    }
    // The room's chat below the seats, the bottle room's.
    RoomChatView {
        objectName: "_vorlChat"
        components: ["RoomChatView", "RoomChatHookup"]
        x: 0; y: 700; width: parent.width; height: parent.height - y
    }
    // The room's gift flights between the seats, over the table.
    Item { objectName: "_giftFlights"; anchors.fill: parent; z: 40 }
    // The players' rich enter and exit effects, over the table.
    RichEffectsRoom { objectName: "_richEffectsRoom"; anchors.fill: parent; z: 45 }
    // The player card, the bottle room's, over the table; a tap beside it closes it.
    // The card is lifted over the screens while it shows; its holder keeps it over the table here,
    // so that the gift shop lifted after it is drawn over it there.
    Item {
        anchors.fill: parent
        z: 50
        SelectedUserHUD { objectName: "_userHud" }
    }
    // The player's private conversations over the table; last, so that the table's parts are
    // found before the panel's.
    Messages.RoomPersonalDialogsPanel { objectName: "_personalDialogsPanel"; z: 60 }
}
