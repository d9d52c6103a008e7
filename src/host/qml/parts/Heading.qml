import QtQuick
import Yunjie

Label {
    bold: true
    ink: Theme.gold
}
