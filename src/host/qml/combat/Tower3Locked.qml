import QtQuick
import Yunjie

Notice {
    title: "雇佣券不足"
    message: "每次进入地星需要2张雇佣券。在塔主之争中任职，每天都能领到。"
}
