import QtQuick

// The root of a list row: the VirtualList handle binds it by its index.
Item {
    property int itemIndex: index
    property string kind: model.kind
}
