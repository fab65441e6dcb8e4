import QtQuick

// A prefab with a type error: it cannot compile.
Item {
    NoSuchElementType { objectName: "_part" }
}
