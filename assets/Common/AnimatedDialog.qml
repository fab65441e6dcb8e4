import QtQuick

// A dialog of the standard views: a rounded white panel in the middle that pops in while the
// view's Animator says "visible" and fades out after. The framework darkens and blurs what is
// below; the full-screen catcher keeps touches off it. Children go on the panel.
Item {
    id: dialog
    default property alias content: panel.data
    property alias panel: panel
    property real panelWidth: 470
    property real panelHeight: 420
    // How far below the middle the panel sits: a tall panel whose head must clear the bar of
    // counters, which reward flights lift over the dialogs.
    property real panelOffsetY: 0
    property QtObject params: null
    // A card keeps the look's margin at the window's sides.
    readonly property real fitScale: Theme.dialogFitScale(width, height, panelWidth, panelHeight)
    anchors.fill: parent
    MouseArea { anchors.fill: parent }
    Card {
        id: panel
        objectName: "_dialogBack"
        width: dialog.panelWidth
        height: dialog.panelHeight
        anchors.centerIn: parent
        anchors.verticalCenterOffset: dialog.panelOffsetY
        color: Theme.panel
        radius: Theme.radiusLarge
        opacity: 0
        scale: 0.85
        transform: dialog.fitScale < 1 ? [fit] : []
        Scale { id: fit; origin.x: panel.width / 2; origin.y: panel.height / 2; xScale: dialog.fitScale; yScale: dialog.fitScale }
    }
    // A panel the code has taken out of the centre (flying into the offers button as the dialog
    // hides) stays in sight until the dialog is switched off.
    states: State {
        name: "shown"
        when: dialog.params ? dialog.params.visible === true || !panel.anchors.centerIn : false
        PropertyChanges { target: panel; opacity: 1; scale: 1 }
    }
    transitions: [
        Transition {
            to: "shown"
            ParallelAnimation {
                NumberAnimation { target: panel; property: "opacity"; duration: 180 }
                NumberAnimation { target: panel; property: "scale"; duration: 260; easing.type: Easing.OutBack }
            }
        },
        Transition {
            to: ""
            NumberAnimation { target: panel; properties: "opacity,scale"; duration: 200 }
        }
    ]
}
