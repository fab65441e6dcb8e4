import QtQuick
import "../../../Common"

Text {
    width: parent ? parent.width : 400
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    textFormat: Text.StyledText
    color: Theme.textOnLightDim
    font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
}
